/*
 * Measures text by summing pen movements, each a glyph's advance plus the kerning with the
 * character after it. Missing characters count as zero width.
 */
#include "engine/assets/BitmapFont.h"

namespace quarnith {

const Glyph* BitmapFont::glyph(char character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::advance(std::string_view line, std::size_t index) const {
    const Glyph* shape = glyph(line[index]);
    if (!shape)
        return 0;
    // The last character has no partner, and a pair without an entry adds nothing.
    const auto pair =
        index + 1 < line.size() ? kerning.find({line[index], line[index + 1]}) : kerning.end();
    return shape->advance + (pair == kerning.end() ? 0 : pair->second);
}

double BitmapFont::width(std::string_view line) const {
    double sum = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        sum += advance(line, i);
    return sum;
}

}  // namespace quarnith
