#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "Files.h"

namespace bake {

using Elements = std::map<std::string, pugi::xml_node>;  // by id
using Names = std::set<std::string>;

// One CSS rule with one selector.
struct StyleRule {
    std::string text;
    Names classes;  // all of these must be in use for the rule to match anything
};

// Throws an Error with the line of the fault unless `text` is a well-formed <svg>.
pugi::xml_document parseSvg(const fs::path& file, const std::string& text);

std::string toText(const pugi::xml_document& document);

// Visits `root` and every element below it, in document order.
void forEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit);

// The ids that a value names as url(#id).
std::vector<std::string> urlsIn(std::string_view value);

// The ids that the element's own attributes point at.
std::vector<std::string> referencesOf(pugi::xml_node element);

// The rules of all <style> elements below `root`.
std::vector<StyleRule> styleRulesIn(pugi::xml_node root);

}  // namespace bake
