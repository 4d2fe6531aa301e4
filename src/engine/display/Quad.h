/*
 * Draws a rectangle in one colour from its own origin; the corner of the given area becomes the
 * object's position, and just the size is stored.
 */
#pragma once

#include "engine/display/DisplayObject.h"

namespace quarnith {

// A solid rectangle.
class Quad : public DisplayObject {
public:
    Quad(const Rect& area, Color color) : color(color), _size{area.width, area.height} {
        setPosition(area.corner());
    }

    Color color;

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

protected:
    void draw(const Pen& pen) const override { pen.drawQuad(localBounds(), {color}); }

    // Image changes this with its picture.
    Size _size;
};

}  // namespace quarnith
