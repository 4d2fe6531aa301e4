#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

// Straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    Image() = default;
    Image(int width, int height) : w(width), h(height), pixels(size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels[size_t(y) * w + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * w + x]; }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }

    int w = 0, h = 0;
    std::vector<Pixel> pixels;
};

// Half the size, rounded up; colours are weighted by their alpha.
Image halved(const Image& image);

// Spreads the visible colours under the transparent pixels, where filtering and lossy compression
// would otherwise pick up black.
void bleed(Image& image);

// Copies `image` to (x, y) and repeats its outermost pixels `margin` times all round.
void pasteExtruded(Image& page, const Image& image, int x, int y, int margin);

}  // namespace bake
