/*
 * Draws one list that mixes textured, opaque, silhouette, solid and pageless cells, reads the
 * frame back and compares it with colors worked out by hand. The 4x2 stage is doubled to 8x4
 * pixels in the 12x4 window, which leaves 2 black columns on each side.
 */
#include <gmock/gmock.h>

#include "hosts/headless/OffscreenDisplay.h"

namespace quarnith {
namespace {

constexpr Size STAGE = {4, 2};

// Covers one point of the stage with what lies at (u, v) on the page.
void addCell(DrawList& list, Point at, Vertex look, PageId page,
             BlendMode blend = BlendMode::normal) {
    list.batches.push_back({page, blend, int(list.vertices.size()), 6});
    // Two triangles that share the diagonal from (1, 0) to (0, 1).
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 1}}) {
        look.x = float(at.x + corner.x);
        look.y = float(at.y + corner.y);
        list.vertices.push_back(look);
    }
}

TEST(GlRenderer, DrawsEveryKindOfVertexIntoTheMiddleOfAWiderWindow) {
    constexpr Size WINDOW = {12, 4};
    OffscreenDisplay display(WINDOW);
    // One texel wide and three high: red, transparent, and green at 40%, its color already
    // multiplied by its alpha.
    display.upload(0, {1, 3, {255, 0, 0, 255, /**/ 0, 0, 0, 0, /**/ 0, 102, 0, 102}});

    constexpr std::array<std::uint8_t, 4> WHITE = {255, 255, 255, 255};
    DrawList list;
    list.background = 0x0000ff;
    addCell(list, {0, 0}, {.v = 0, .color = WHITE}, 0);
    addCell(list, {1, 0}, {.v = 1, .color = WHITE}, 0);
    addCell(list, {2, 0}, {.v = 1, .color = WHITE}, 0, BlendMode::opaque);
    addCell(list, {3, 0}, {.v = 1, .color = WHITE, .silhouette = 255}, 0);
    addCell(list, {0, 1}, {.v = 0.5, .color = {255, 255, 0, 255}, .solid = 255}, 0);
    addCell(list, {1, 1}, {.color = {102, 0, 0, 102}, .solid = 255}, NO_PAGE);
    addCell(list, {2, 1}, {.color = WHITE}, 7);  // not uploaded
    const PagePixels frame = display.draw(list, STAGE);

    const Viewport viewport(STAGE, WINDOW);
    // Green at 40% over blue gives 102 green and 255 * 0.6 = 153 blue, or 0x006699. Opaque drops
    // the blue, and the silhouette puts white in place of green. The last two cells show the
    // background: one names a page that was not uploaded, the other has no vertices.
    const Color cells[2][4] = {{0xff0000, 0x006699, 0x006600, 0x6666ff},
                               {0xffff00, 0x660099, 0x0000ff, 0x0000ff}};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Pixel centers are used: x = 2 gives (2.5 - 2) / 2 = 0.25, which is in cell 0.
            const Point at = viewport.toStage({x + 0.5, y + 0.5});
            const Color expected = x >= 2 && x < 10 ? cells[int(at.y)][int(at.x)] : 0;
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(frame.rgba[(y * frame.width + x) * 4 + channel],
                            expected >> (16 - 8 * channel) & 0xff, 1)
                    << "pixel " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace quarnith
