/*
 * Turns text into placed glyphs whenever the text, font size or box changes, so that drawing
 * merely walks a finished list. Layout wraps the text at a trial scale, checks the fit, and
 * shrinks and wraps again as needed before centring the lines. Colour plays no part in layout and
 * can change without a new one.
 */
#include "engine/display/TextField.h"

namespace quarnith {

TextField::TextField(const Rect& box, const BitmapFont& font, double fontSize, Color color,
                     std::string text)
    : color(color), _font(font), _fontSize(fontSize), _text(std::move(text)) {
    setBox(box);
}

void TextField::setText(std::string text) {
    _text = std::move(text);
    layOut();
}

void TextField::setFontSize(double fontSize) {
    _fontSize = fontSize;
    layOut();
}

void TextField::setBox(const Rect& box) {
    setPosition(box.corner());
    _size = {box.width, box.height};
    layOut();
}

// Breaks at line breaks, and at the last blank that keeps a line within `width`.
std::vector<std::string_view> TextField::wrap(double width) const {
    // The lines are views into _text and hold only until it changes.
    const std::string_view text = _text;
    const auto wordEnd = [&](std::size_t from) {
        return std::min(text.find_first_of(" \n", from), text.size());
    };
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // With room for five equally wide characters, "aa bb cc" grows from "aa" to "aa bb", stops
        // because the third word is too much, and goes on at "cc". A word wider than the line is
        // left whole, and it is then up to fits to refuse it.
        std::size_t end = wordEnd(start);
        while (end < text.size() && text[end] == ' ' &&
               _font.width(text.substr(start, wordEnd(end + 1) - start)) <= width)
            end = wordEnd(end + 1);
        lines.push_back(text.substr(start, end - start));
        // Steps over the blank or line break, which belongs to neither line.
        start = end + 1;
    }
    return lines;
}

// A single line may be taller than its box: its leading is empty.
bool TextField::fits(const std::vector<std::string_view>& lines, double scale) const {
    const double height = static_cast<double>(lines.size()) * _font.lineHeight * scale;
    return (lines.size() < 2 || height <= _size.height) &&
           std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
               // The slack absorbs rounding, as wrap compares in font units and this in the box's.
               return _font.width(line) * scale <= _size.width + 0.5;
           });
}

void TextField::layOut() {
    const double fullScale = _fontSize / _font.size;
    double scale = fullScale;
    std::vector<std::string_view> lines = wrap(_size.width / scale);
    // Smaller text gets more on a line, hence the new wrap at each step. After at most 23 steps
    // the scale is just under half, and the text is then laid out even if it still does not fit.
    while (!fits(lines, scale) && scale > fullScale / 2) {
        scale *= 0.97;
        lines = wrap(_size.width / scale);
    }

    _glyphs.clear();
    const double lineHeight = _font.lineHeight * scale;
    // Negative when the lines are taller than the box, so they stick out equally above and below.
    double top = (_size.height - static_cast<double>(lines.size()) * lineHeight) / 2;
    for (const std::string_view line : lines) {
        double left = (_size.width - _font.width(line) * scale) / 2;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Blanks and characters without a glyph draw nothing, but the pen position still
            // advances.
            if (const Glyph* glyph = _font.glyph(line[i]); glyph && line[i] != ' ') {
                const Size size = glyph->texture.size;
                _glyphs.push_back({&glyph->texture,
                                   {left + glyph->offset.x * scale, top + glyph->offset.y * scale,
                                    size.width * scale, size.height * scale}});
            }
            left += _font.advance(line, i) * scale;
        }
        top += lineHeight;
    }
}

void TextField::draw(const Pen& pen) const {
    for (const PlacedGlyph& glyph : _glyphs)
        pen.drawQuad(glyph.area, {color, glyph.texture});
}

}  // namespace quarnith
