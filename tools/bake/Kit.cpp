#include "Kit.h"

#include <nlohmann/json.hpp>

namespace bake {

void Kit::add(const fs::path& file, const std::string& text) {
    const pugi::xml_node root = _documents.emplace_back(parseSvg(file, text)).child("svg");
    _files[root.root()] = file;
    for (StyleRule& rule : styleRulesIn(root))
        _styleRules.push_back(std::move(rule));

    // The rest of the file is still taken in, so that one clash does not fail every sheet.
    std::string clash;
    forEachElement(root, [&](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !_elements.emplace(id, element).second)
            clash = id;
    });
    if (!clash.empty())
        throw Error(file, "#" + clash + " is already defined in " + fileOf(find(clash)).string());
}

void Kit::addIcons(const fs::path& file, const std::string& json) {
    const auto collection = nlohmann::json::parse(json, nullptr, false);
    if (!collection.contains("icons"))
        throw Error(file, "is not an icon collection");

    std::string svg = "<svg>";
    for (const auto& [name, icon] : collection["icons"].items()) {
        std::string body = icon.at("body");
        // Without a fill of its own, an icon takes the material of the <use> that places it.
        constexpr std::string_view OWN_FILL = R"( fill="currentColor")";
        for (size_t at; (at = body.find(OWN_FILL)) != body.npos;)
            body.erase(at, OWN_FILL.size());
        svg += "<symbol id='icon-" + name + "' viewBox='0 0 512 512'>" + body + "</symbol>";
    }
    add(file, svg + "</svg>");
}

pugi::xml_node Kit::find(const std::string& id) const {
    const auto found = _elements.find(id);
    return found == _elements.end() ? pugi::xml_node() : found->second;
}

}  // namespace bake
