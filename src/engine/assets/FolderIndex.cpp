/*
 * Turns the text of an index into a `FolderIndex` in a single pass. Helpers check each value, put
 * a harmless default in place of a bad one and set `_damaged`, so reading goes on and the verdict
 * falls once, at the end. Pages must be read first, because pictures and glyphs are scaled by the
 * page sizes collected there.
 */
#include "engine/assets/FolderIndex.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace quarnith {
namespace {

using Json = nlohmann::json;

// Reads on through whatever is wrong and remembers that something was: the game has no exceptions.
class Reader {
public:
    std::optional<FolderIndex> read(const Json& root) {
        FolderIndex index;
        for (const Json& page : member(root, "pages")) {
            index.pages.push_back(text(member(page, "file")));
            _pageSizes.push_back({number(member(page, "w")), number(member(page, "h"))});
        }
        for (const auto& entry : member(root, "pictures").items())
            index.pictures.push_back(texture(entry.key(), entry.value()));
        for (const auto& entry : member(root, "fonts").items())
            index.fonts[entry.key()] = font(entry.value());
        for (const auto& entry : member(root, "sounds").items())
            index.sounds[entry.key()] = text(entry.value());
        // Text that does not parse, or a bare list, has no members and so trips no check above;
        // the test for an object catches it.
        if (_damaged || !root.is_object())
            return std::nullopt;
        return index;
    }

private:
    static const Json& member(const Json& object, const char* key) {
        // A missing member reads as null. Loops over null run zero times, so a whole list may be
        // absent, while a missing number or text counts as damage.
        static const Json none;
        const auto found = object.find(key);
        return found == object.end() ? none : *found;
    }

    bool expect(bool condition) {
        _damaged = _damaged || !condition;
        return condition;
    }

    double number(const Json& value) {
        // The type is tested first, since `get` on another type would throw. The bound keeps the
        // later casts to `int` in range.
        const bool sane = value.is_number() && std::abs(value.get<double>()) < 1e5;
        return expect(sane) ? value.get<double>() : 0;
    }

    char character(const Json& code) { return static_cast<char>(static_cast<int>(number(code))); }

    std::string text(const Json& value) {
        return expect(value.is_string()) ? value.get<std::string>() : "";
    }

    Texture texture(const std::string& name, const Json& entry) {
        const auto field = [&](const char* key) { return number(member(entry, key)); };
        const int page = static_cast<int>(field("page"));
        // Must pass before `_pageSizes` is indexed; the size check after it keeps the divisions
        // below from dividing by zero.
        if (!expect(page >= 0 && page < static_cast<int>(_pageSizes.size())))
            return {};
        const Size pixels = _pageSizes[page];
        if (!expect(pixels.width > 0 && pixels.height > 0))
            return {};
        // The region becomes a share of the page: x 256 on a page 1024 pixels wide gives 0.25. The
        // size stays in points.
        return {name,
                page,
                {field("x") / pixels.width, field("y") / pixels.height, field("w") / pixels.width,
                 field("h") / pixels.height},
                {field("width"), field("height")}};
    }

    BitmapFont font(const Json& entry) {
        BitmapFont font;
        font.size = number(member(entry, "size"));
        font.lineHeight = number(member(entry, "lineHeight"));
        expect(font.size > 0);
        for (const auto& item : member(entry, "glyphs").items()) {
            const std::string& key = item.key();
            const Json& glyph = item.value();
            int code = 0;
            // Glyph keys are character codes in decimal: "65" stands for 'A'.
            std::from_chars(key.data(), key.data() + key.size(), code);
            font.glyphs[static_cast<char>(code)] = {
                texture("", glyph),
                {number(member(glyph, "left")), number(member(glyph, "top"))},
                number(member(glyph, "advance"))};
        }
        for (const Json& pair : member(entry, "kerning")) {
            // An entry such as [65, 86, -2] moves a 'V' after an 'A' two points closer.
            if (expect(pair.is_array() && pair.size() == 3))
                font.kerning[{character(pair[0]), character(pair[1])}] = number(pair[2]);
        }
        return font;
    }

    std::vector<Size> _pageSizes;
    bool _damaged = false;
};

}  // namespace

std::optional<FolderIndex> FolderIndex::parse(const std::string& text) {
    return Reader().read(Json::parse(text, nullptr, false));
}

}  // namespace quarnith
