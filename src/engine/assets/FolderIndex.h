#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BitmapFont.h"

namespace quarnith {

// What an asset folder's index.json lists. Until the pages are loaded, a texture's `page` is an
// index into `pages`.
struct FolderIndex {
    std::vector<std::string> pages;  // file names
    std::vector<Texture> pictures;
    std::map<std::string, BitmapFont> fonts;
    std::map<std::string, std::string> sounds;  // name to file name

    // Nothing when the text is damaged.
    static std::optional<FolderIndex> parse(const std::string& text);
};

}  // namespace quarnith
