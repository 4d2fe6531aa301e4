#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "Font.h"
#include "Sheet.h"

namespace bake {

using FolderFiles = std::map<std::string, std::string>;  // contents by file name

// Gathers the images of one baked folder at one scale, and makes its pages and its index.
class Atlas {
public:
    Atlas(int scale, int pagePixels) : _scale(scale), _pagePixels(pagePixels) {}

    void addPicture(const Picture& picture, Image image);
    void addFont(const FontRecipe& recipe);
    FolderFiles files() const;

private:
    struct Item {
        nlohmann::json::json_pointer entry;  // where the index describes it
        Image image;
    };

    int _scale;
    int _pagePixels;  // at most on a page
    nlohmann::json _index = nlohmann::json::object();
    std::vector<Item> _items;
};

}  // namespace bake
