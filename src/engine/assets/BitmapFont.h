#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/assets/Texture.h"

namespace quarnith {

struct Glyph {
    Texture texture;
    Point offset;  // from the pen and the top of the line
    double advance = 0;
};

// All lengths are points at the font's own `size`.
struct BitmapFont {
    double size = 1;
    double lineHeight = 0;
    std::map<char, Glyph> glyphs;
    std::map<std::pair<char, char>, double> kerning;

    // Null for a character that the font lacks.
    const Glyph* glyph(char character) const;

    // How far the pen moves from character `index` of a line to the next.
    double advance(std::string_view line, std::size_t index) const;
    double width(std::string_view line) const;
};

}  // namespace quarnith
