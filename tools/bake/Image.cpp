/*
 * Prepares pictures for atlas pages: halves them, spreads colour under their clear pixels and
 * copies them in with a repeated border. The functions do not depend on each other, and all work
 * on unpadded rows of pixels.
 */
#include "Image.h"

#include <stb/stb_image_resize.h>

#include <algorithm>

namespace bake {
namespace {

// Below this alpha a pixel's colour is mostly rounding noise, which is dear to compress.
constexpr int FAINT = 6;

// Visits the pixel itself too, and stops at the image's edges.
template <class Visit>
void forEachNeighbour(const Image& image, int index, Visit visit) {
    const int x = index % image.w, y = index / image.w;
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.h - 1); ++ny)
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.w - 1); ++nx)
            visit(ny * image.w + nx);
}

}  // namespace

Image halved(const Image& image) {
    Image half((image.w + 1) / 2, (image.h + 1) / 2);
    // Without the premultiplied flag, stb weights the colours by alpha itself; the linear colour
    // space means no gamma conversion.
    stbir_resize_uint8_generic(image.bytes(), image.w, image.h, 0, half.bytes(), half.w, half.h, 0,
                               /*num_channels=*/4, /*alpha_channel=*/3, /*flags=*/0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return half;
}

void bleed(Image& image) {
    enum State : uint8_t { EMPTY, QUEUED, COLOURED };
    std::vector<State> states(image.pixels.size(), EMPTY);
    std::vector<int> ring, next;
    for (size_t i = 0; i < states.size(); ++i)
        if (image.pixels[i].a >= FAINT)
            ring.push_back(int(i));

    // Outwards ring by ring, each pixel taking the mean of its coloured neighbours.
    for (; !ring.empty(); ring.swap(next), next.clear()) {
        // The whole ring is marked before its neighbours are looked at, or its own pixels would be
        // queued again.
        for (int i : ring)
            states[i] = COLOURED;
        for (int i : ring)
            forEachNeighbour(image, i, [&](int n) {
                if (states[n] == EMPTY) {
                    // QUEUED keeps a pixel from being listed twice, and its unset colour out of
                    // the means of its own ring.
                    states[n] = QUEUED;
                    next.push_back(n);
                }
            });
        for (int i : next) {
            int r = 0, g = 0, b = 0, count = 0;
            forEachNeighbour(image, i, [&](int n) {
                if (states[n] != COLOURED)
                    return;
                r += image.pixels[n].r;
                g += image.pixels[n].g;
                b += image.pixels[n].b;
                ++count;
            });
            // `count` is at least 1, since a queued pixel touches the ring that queued it. Rounds
            // to nearest: 11 over 3 gives 4.
            const auto mean = [&](int sum) { return uint8_t((sum + count / 2) / count); };
            image.pixels[i] = {mean(r), mean(g), mean(b), image.pixels[i].a};
        }
    }
}

// Clamping maps columns -2 and -1 to column 0. The page must have room for the margin on all
// sides, and `image` must not be empty.
void pasteExtruded(Image& page, const Image& image, int x, int y, int margin) {
    for (int row = -margin; row < image.h + margin; ++row)
        for (int column = -margin; column < image.w + margin; ++column)
            page.at(x + column, y + row) =
                image.at(std::clamp(column, 0, image.w - 1), std::clamp(row, 0, image.h - 1));
}

}  // namespace bake
