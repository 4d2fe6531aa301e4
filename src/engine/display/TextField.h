#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BitmapFont.h"
#include "engine/display/DisplayObject.h"

namespace quarnith {

// Text in a bitmap font, wrapped and centred both ways in a box that takes touches. A text too
// long for its box is set smaller.
class TextField : public DisplayObject {
public:
    TextField(const Rect& box, const BitmapFont& font, double fontSize, Color color,
              std::string text = {});

    Color color;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setFontSize(double fontSize);
    void setBox(const Rect& box);

    // How wide the text is on one line at its full size.
    double textWidth() const { return _font.width(_text) * _fontSize / _font.size; }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

protected:
    void draw(const Pen& pen) const override;

private:
    struct PlacedGlyph {
        const Texture* texture;
        Rect area;
    };

    void layOut();
    std::vector<std::string_view> wrap(double width) const;
    bool fits(const std::vector<std::string_view>& lines, double scale) const;

    const BitmapFont& _font;
    double _fontSize;
    Size _size;
    std::string _text;
    std::vector<PlacedGlyph> _glyphs;
};

}  // namespace quarnith
