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
    explicit Atlas(int scale) : _scale(scale) {}

    void addPicture(const Picture& picture, Image image);
    void addFont(const FontRecipe& recipe);
    FolderFiles files() const;

private:
    struct Item {
        nlohmann::json::json_pointer entry;  // where the index describes it
        Image image;
    };

    int _scale;
    nlohmann::json _index = nlohmann::json::object();
    std::vector<Item> _items;
};

}  // namespace bake
