#pragma once

#include "engine/display/Quad.h"

namespace quarnith {

// A picture, tinted by `color`. It takes touches over its whole box.
class Image : public Quad {
public:
    explicit Image(const Texture& texture, Point position = {})
        : Quad({position.x, position.y, texture.size.width, texture.size.height}, 0xFFFFFF),
          _texture(&texture) {}

    BlendMode blendMode = BlendMode::normal;

    const Texture& texture() const { return *_texture; }

    // The image takes the new picture's size.
    void setTexture(const Texture& texture) {
        _texture = &texture;
        _size = texture.size;
    }

protected:
    void draw(const Pen& pen) const override {
        pen.drawQuad(localBounds(), {color, _texture, blendMode});
    }

private:
    const Texture* _texture;
};

}  // namespace quarnith
