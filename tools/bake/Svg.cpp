/*
 * Reads SVG text into a pugixml document, writes it back, and finds which ids and CSS classes its
 * parts depend on. styleRulesIn walks the tree with forEachElement, gathers the CSS, strips its
 * comments and cuts it into rules that each carry the classes they need. referencesOf does the
 * like for one element's attributes, with urlsIn picking out the url(#id) form. The functions
 * share no state, and only parseSvg reports bad input by throwing.
 */
#include "Svg.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace bake {
namespace {

std::string withoutComments(std::string css) {
    for (size_t start; (start = css.find("/*")) != css.npos;) {
        const size_t end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

// ".a.b-c" gives a and b-c. The inner loop stops on the first character outside the name, which
// may be the next dot, so the search goes on from there without a step.
Names classesInSelector(std::string_view selector) {
    Names classes;
    for (size_t dot = 0; (dot = selector.find('.', dot)) != selector.npos;) {
        std::string name;
        while (++dot < selector.size() && (std::isalnum(static_cast<uint8_t>(selector[dot])) ||
                                           selector[dot] == '-' || selector[dot] == '_'))
            name += selector[dot];
        classes.insert(name);
    }
    return classes;
}

}  // namespace

pugi::xml_document parseSvg(const fs::path& file, const std::string& text) {
    pugi::xml_document document;
    // Blanks are kept because they count between the spans of a text.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto end = text.begin() + std::min<size_t>(result.offset, text.size());
        const auto line = 1 + std::count(text.begin(), end, '\n');
        throw Error(file.string() + ":" + std::to_string(line),
                    std::string("malformed XML: ") + result.description());
    }
    if (!document.child("svg"))
        throw Error(file, "the root element is not <svg>");
    return document;
}

std::string toText(const pugi::xml_document& document) {
    std::ostringstream text;
    // Raw format adds no indentation, which would turn into blanks between the spans of a text
    // when the result is read again.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

// The step to the next sibling is taken from a child after its visit, so `visit` must not remove
// the element that it is given.
void forEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
    visit(root);
    for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

std::vector<std::string> urlsIn(std::string_view value) {
    std::vector<std::string> ids;
    for (size_t at = 0; (at = value.find("url(", at)) != value.npos;) {
        // In "url(#a)" this moves from 0 to 4, and one character is taken from 5. A reference that
        // does not start with '#' is passed over, and an unclosed one runs to the end of the
        // value.
        at = value.find_first_not_of(" '\"", at + 4);
        if (at != value.npos && value[at] == '#')
            ids.emplace_back(value.substr(at + 1, value.find_first_of(" '\")", at) - at - 1));
    }
    return ids;
}

std::vector<std::string> referencesOf(pugi::xml_node element) {
    std::vector<std::string> ids;
    // The suffix test accepts both href and xlink:href. Every value is searched for url(), style
    // attributes included, and an id that is named twice is listed twice.
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name.ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        for (std::string& id : urlsIn(value))
            ids.push_back(std::move(id));
    }
    return ids;
}

std::vector<StyleRule> styleRulesIn(pugi::xml_node root) {
    std::string css;
    forEachElement(root, [&](pugi::xml_node element) {
        if (element.name() == std::string_view("style"))
            for (pugi::xml_node text : element.children())
                css += text.value();
    });

    std::vector<StyleRule> rules;
    std::istringstream in(withoutComments(css));
    // A body ends at the first '}', so the rules must not be nested. Rules keep their order in the
    // document, on which the cascade depends. Blanks after the last rule have no body and end the
    // loop.
    for (std::string head, body; std::getline(in, head, '{') && std::getline(in, body, '}');) {
        std::istringstream selectors(head);
        // ".a, .b{fill:red}" becomes two rules. Kept as one, it would seem to need both classes,
        // though either is enough for a match.
        for (std::string selector; std::getline(selectors >> std::ws, selector, ',');)
            rules.push_back({selector + "{" + body + "}\n", classesInSelector(selector)});
    }
    return rules;
}

}  // namespace bake
