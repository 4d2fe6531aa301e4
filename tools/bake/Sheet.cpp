/*
 * Cuts a sheet into pictures, each an SVG document that stands on its own. The constructor sorts
 * the elements with ids into boxes, which are the svg children of the root, and the rest. cutOut()
 * copies one box into a new document, while flattened() copies the whole sheet. Both then call
 * prependDefinitions(), which asks needsOf() for the elements and style rules that the part
 * depends on, from the sheet or the kit, and puts them in front.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

// A node counts as inside itself. Running out of parents leaves an empty node, which is false.
bool isInside(pugi::xml_node node, pugi::xml_node ancestor) {
    while (node && node != ancestor)
        node = node.parent();
    return node;
}

// Half points become whole pixels at two a point: 10.5 gives 21, but 10.25 would give 20.5. A
// missing attribute reads as 0 and fails.
bool isWholeOrHalf(double points) {
    return points > 0 && points * 2 == std::round(points * 2);
}

}  // namespace

struct Sheet::Needs {
    Elements elements;
    std::set<size_t> styleRules;  // indices, so that the cascade keeps its order
};

// parseSvg() reads `_file`, so `_file` must be declared before `_document`.
Sheet::Sheet(fs::path file, const std::string& text, const Kit& kit)
    : _file(std::move(file)),
      _kit(kit),
      _document(parseSvg(_file, text)),
      _styleRules(kit.styleRules()) {
    const pugi::xml_node root = _document.child("svg");
    // The sheet's rules follow the kit's, so at equal specificity the sheet's win.
    for (StyleRule& rule : styleRulesIn(root))
        _styleRules.push_back(std::move(rule));
    forEachElement(root, [&](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        const bool isBox = element.parent() == root && element.name() == std::string_view("svg");
        if (isBox && id.empty())
            throw Error(_file, "a picture has no id");
        // Boxes and other elements have separate tables, so a box and a shape may share an id, but
        // two of a kind may not.
        if (!id.empty() && !(isBox ? _boxes : _elements).emplace(id, element).second)
            throw Error(_file, "#" + id + " is defined twice");
    });
}

std::vector<Picture> Sheet::pictures() const {
    std::vector<Picture> pictures;
    for (const auto& [name, box] : _boxes)
        pictures.push_back(cutOut(box));
    return pictures;
}

std::string Sheet::flattened() const {
    pugi::xml_document flat;
    // The body is the root itself, so the sheet's own definitions are in the copy already and only
    // parts of the kit are added.
    prependDefinitions(flat.append_copy(_document.child("svg")), _document.child("svg"));
    return toText(flat);
}

Picture Sheet::cutOut(pugi::xml_node box) const {
    const std::string name = box.attribute("id").value();
    const double width = box.attribute("width").as_double();
    const double height = box.attribute("height").as_double();
    if (!isWholeOrHalf(width) || !isWholeOrHalf(height))
        throw Error(_file, name + ": width and height must be whole or half points");

    pugi::xml_document alone;
    pugi::xml_node svg = alone.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = width;
    svg.append_attribute("height") = height;
    pugi::xml_node copy = svg.append_copy(box);
    // Without its id and its place on the sheet, a picture that is only moved keeps the same text,
    // and so its cached raster.
    for (const char* attribute : {"id", "x", "y"})
        copy.remove_attribute(attribute);
    prependDefinitions(svg, box);
    return {name, _file, width, height, toText(alone)};
}

// Pictures come last, so that the picture "torch" can be drawn with the kit's #torch.
pugi::xml_node Sheet::resolve(const std::string& id) const {
    if (_elements.contains(id))
        return _elements.at(id);
    if (const pugi::xml_node shared = _kit.find(id))
        return shared;
    return _boxes.contains(id) ? _boxes.at(id) : pugi::xml_node();
}

Sheet::Needs Sheet::needsOf(pugi::xml_node body) const {
    Needs needs;
    Names classes;
    std::vector<pugi::xml_node> unread{body};

    const auto need = [&](const std::string& id, pugi::xml_node user) {
        const pugi::xml_node element = resolve(id);
        // A picture that uses itself is refused like an unknown id.
        if (!element || element == body) {
            const std::string owner = user.attribute("id").value();
            std::string fault = (id.starts_with("icon-") ? "unknown icon #" : "unknown #") + id;
            if (!owner.empty())
                fault += " in " + owner;
            if (user.root() != _document.root())
                fault += " of " + _kit.fileOf(user).string();
            throw Error(_file, fault);
        }
        // An id that is listed already is not queued again, which ends cycles of references.
        if (needs.elements.emplace(id, element).second)
            unread.push_back(element);
    };

    while (!unread.empty()) {
        const pugi::xml_node part = unread.back();
        unread.pop_back();
        forEachElement(part, [&](pugi::xml_node element) {
            for (const std::string& id : referencesOf(element))
                need(id, part);
            if (const pugi::xml_attribute list = element.attribute("class")) {
                std::istringstream names(list.value());
                for (std::string name; names >> name;)
                    classes.insert(name);
            }
        });
        // Classes pile up over the parts read so far, so a rule that names two classes is taken
        // once both have been seen, even in different parts. What its urls need joins the queue in
        // turn.
        for (size_t i = 0; i < _styleRules.size(); ++i) {
            const StyleRule& rule = _styleRules[i];
            if (std::ranges::includes(classes, rule.classes) && needs.styleRules.insert(i).second)
                for (const std::string& id : urlsIn(rule.text))
                    need(id, part);
        }
    }
    return needs;
}

// Gives `svg`, which holds a copy of `body`, everything outside `body` that it refers to.
void Sheet::prependDefinitions(pugi::xml_node svg, pugi::xml_node body) const {
    const Needs needs = needsOf(body);
    if (!svg.attribute("xmlns:xlink"))
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    pugi::xml_node defs = svg.prepend_child("defs");

    std::string css;
    for (size_t rule : needs.styleRules)
        css += _styleRules[rule].text;
    defs.append_child("style").text() = css.c_str();

    std::set<pugi::xml_node> present{body};
    for (const auto& [id, element] : needs.elements)
        present.insert(element);
    for (const auto& [id, element] : needs.elements) {
        const pugi::xml_node parent = element.parent();
        // The test starts at the parent because `present` holds the element itself. A gradient
        // inside a needed group comes along with the group; copied again, its id would occur
        // twice.
        if (std::ranges::any_of(present, [&](auto other) { return isInside(parent, other); }))
            continue;
        const pugi::xml_node copy = defs.append_copy(element);
        if (element.root() == _document.root())
            continue;
        // An id deep inside a part of the kit must give way to the sheet's as well.
        forEachElement(copy, [&](pugi::xml_node inner) {
            if (_elements.contains(inner.attribute("id").value()))
                inner.remove_attribute("id");
        });
    }
}

}  // namespace bake
