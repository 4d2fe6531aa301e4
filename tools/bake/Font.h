#pragma once

#include "Files.h"
#include "Image.h"

namespace bake {

// One entry of art/fonts.json. Lengths are points.
struct FontRecipe {
    std::string name;
    fs::path file;
    std::string characters;
    double size = 0;  // the text size at which the glyphs are drawn unscaled
    double lineHeight = 0;
    double emWidth = 0, emHeight = 0;  // the face's em square at that size
    std::string key;                   // a hash of all this and of the file's contents
};

struct Glyph {
    int code = 0;
    Image image;
    double left = 0, top = 0, advance = 0;  // points; `top` counts from the top of the line
};

struct Kerning {
    int first = 0, second = 0;
    double amount = 0;
};

struct Font {
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kerning;
};

// Finds each face among the installed fonts.
std::vector<FontRecipe> readFontRecipes(const fs::path& list);

// White glyphs at `scale` pixels a point, with digits and capitals centred in the line.
Font rasterize(const FontRecipe& recipe, int scale);

}  // namespace bake
