#pragma once

#include "Kit.h"

namespace bake {

struct Picture {
    std::string name;
    fs::path sheet;
    double width = 0, height = 0;  // points
    // Stands alone, and holds nothing that does not bear on the picture's pixels: neither its name,
    // nor its place on the sheet, nor definitions and styles that it does not use.
    std::string svg;
};

// An SVG file in which each <svg> child of the root is a picture.
class Sheet {
public:
    Sheet(fs::path file, const std::string& text, const Kit& kit);

    std::vector<Picture> pictures() const;

    // The whole sheet together with the parts of the kit that it uses.
    std::string flattened() const;

private:
    struct Needs;

    Picture cutOut(pugi::xml_node box) const;
    pugi::xml_node resolve(const std::string& id) const;
    Needs needsOf(pugi::xml_node body) const;
    void prependDefinitions(pugi::xml_node svg, pugi::xml_node body) const;

    fs::path _file;
    const Kit& _kit;
    pugi::xml_document _document;
    Elements _boxes;     // the pictures
    Elements _elements;  // everything else that has an id
    std::vector<StyleRule> _styleRules;
};

}  // namespace bake
