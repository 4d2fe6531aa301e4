/*
 * Finds the fonts that a JSON list asks for and draws their characters as white images with
 * metrics in points. readFontRecipes() resolves each entry to a font file and a key without
 * drawing; rasterize() opens that file with FreeType. Pixel measures are divided by the scale at
 * the end, while kerning comes straight from font units and is the same at every scale.
 */
#include "Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "Cache.h"

namespace bake {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

constexpr double LEAST_KERNING = 0.2;  // points; less is not worth its place in the index

// Lists rather than matches: a match would quietly hand back some other face.
fs::path findFace(const fs::path& list, const std::string& face) {
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str())),
                          FcPatternDestroy);
    const FontSet found(FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw Error(list, "the font \"" + face + "\" is not installed; run scripts/setup");
    // The string belongs to `found`, so it is copied into the path before the set is freed.
    return reinterpret_cast<const char*>(file);
}

// The first and third characters are the bounds, both included: "0-9" gives the ten digits. The
// counter is an int because a char could wrap at its largest value and never end the loop.
std::string charactersOf(const std::string& range) {
    std::string characters;
    for (int code = range.at(0); code <= range.at(2); ++code)
        characters += char(code);
    return characters;
}

double toHundredths(double points) {
    return std::round(points * 100) / 100;
}

// With a clear pixel all round, so that the outline stays soft when text is scaled.
Image whiteImage(const FT_Bitmap& bitmap) {
    Image image(bitmap.width + 2, bitmap.rows + 2);
    // White even where clear, so that filtering at the edge picks up no dark colour.
    image.pixels.assign(image.pixels.size(), {255, 255, 255, 0});
    for (int y = 0; y < int(bitmap.rows); ++y)
        for (int x = 0; x < int(bitmap.width); ++x)
            image.at(x + 1, y + 1).a = bitmap.buffer[y * bitmap.pitch + x];
    return image;
}

std::vector<Kerning> kerningOf(FT_Face face, const FontRecipe& recipe) {
    std::vector<Kerning> pairs;
    for (char first : recipe.characters)
        for (char second : recipe.characters) {
            FT_Vector shift{};
            FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second),
                           FT_KERNING_UNSCALED, &shift);
            // From font units to points: -80 units at 1000 to the em and an emWidth of 20 give
            // -1.6.
            const double amount = shift.x * recipe.emWidth / face->units_per_EM;
            if (std::abs(amount) >= LEAST_KERNING)
                pairs.push_back({first, second, toHundredths(amount)});
        }
    return pairs;
}

}  // namespace

std::vector<FontRecipe> readFontRecipes(const fs::path& list) try {
    std::vector<FontRecipe> recipes;
    const auto entries = nlohmann::json::parse(readFile(list));
    for (const auto& [name, entry] : entries.items()) {
        const fs::path file = findFace(list, entry.at("face"));
        const double size = entry.at("size");
        // The key takes in the font file's bytes, so an updated font under the same name gets a
        // new key.
        recipes.push_back({.name = name,
                           .file = file,
                           .characters = charactersOf(entry.at("characters")),
                           .size = size,
                           .lineHeight = entry.at("lineHeight"),
                           .emWidth = size * entry.value("scaleX", 1.0),
                           .emHeight = size * entry.value("scaleY", 1.0),
                           .key = hashOf(name + entry.dump() + readFile(file))});
    }
    return recipes;
} catch (const nlohmann::json::exception& fault) {
    throw Error(list, fault.what());
}

Font rasterize(const FontRecipe& recipe, int scale) {
    FT_Library freetype = nullptr;
    FT_Init_FreeType(&freetype);
    const Library owner(freetype, FT_Done_FreeType);  // of the face as well
    FT_Face face = nullptr;
    if (FT_New_Face(freetype, recipe.file.c_str(), 0, &face))
        throw Error(recipe.file, "is not a font");
    // FreeType takes 1/64 points, and at 72 dpi a point is a pixel: an emWidth of 20 at scale 2 is
    // passed as 2560, or 40 pixels.
    FT_Set_Char_Size(face, std::lround(recipe.emWidth * scale * 64),
                     std::lround(recipe.emHeight * scale * 64), 72, 72);

    // The slot is the face's own and the next load overwrites it, so copy what must last. Index 0
    // means no glyph, for which FreeType would draw a placeholder.
    const auto load = [&](char code) -> const FT_GlyphSlotRec& {
        if (!FT_Get_Char_Index(face, code) ||
            FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
            throw Error(recipe.file, std::string("has no glyph for ") + code);
        return *face->glyph;
    };

    const FT_Glyph_Metrics zero = load('0').metrics;
    const double middleOfZero = (zero.horiBearingY - zero.height / 2.0) / 64;
    // Puts the middle of the zero at the middle of the line, on a whole pixel. A line of 24 points
    // at scale 2 and a zero 28 pixels high on the baseline give 24 + 14 = 38.
    const double baseline = std::round(recipe.lineHeight * scale / 2 + middleOfZero);

    Font font{.glyphs = {}, .kerning = kerningOf(face, recipe)};
    for (char code : recipe.characters) {
        const FT_GlyphSlotRec& slot = load(code);
        // The 1 makes up for the clear border. With a baseline of 38 and a bitmap_top of 28, `top`
        // is 9 pixels, or 4.5 points at scale 2.
        font.glyphs.push_back({.code = code,
                               .image = whiteImage(slot.bitmap),
                               .left = (slot.bitmap_left - 1.0) / scale,
                               .top = (baseline - slot.bitmap_top - 1) / scale,
                               .advance = toHundredths(slot.linearHoriAdvance / 65536.0 / scale)});
    }
    return font;
}

}  // namespace bake
