#pragma once

#include <list>

#include "Svg.h"

namespace bake {

// What every sheet may draw with: the definitions under art/kit, and the icon set.
class Kit {
public:
    // Throws if the file is malformed or defines an id that the kit has already.
    void add(const fs::path& file, const std::string& text);

    // Makes each icon of an Iconify collection the symbol "icon-NAME".
    void addIcons(const fs::path& file, const std::string& json);

    // An empty node if there is no such id.
    pugi::xml_node find(const std::string& id) const;

    const fs::path& fileOf(pugi::xml_node element) const { return _files.at(element.root()); }
    const std::vector<StyleRule>& styleRules() const { return _styleRules; }

private:
    std::list<pugi::xml_document> _documents;
    std::map<pugi::xml_node, fs::path> _files;  // by document
    Elements _elements;
    std::vector<StyleRule> _styleRules;
};

}  // namespace bake
