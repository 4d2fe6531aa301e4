/*
 * Turns rectangles and recorded lists into stage triangles, applying the matrix, alpha and clip
 * the pen carries. Both paths end in DrawList::addTriangle, which clips and batches. Colours are
 * premultiplied, so a fade scales all four channels alike.
 */
#include "engine/render/Pen.h"

namespace quarnith {
namespace {

// Uses the low eight bits and rounds to nearest: 255 at alpha 0.5 gives 128. Alpha must lie in 0
// to 1 for the result to fit a byte.
std::uint8_t faded(unsigned channel, double alpha) {
    return static_cast<std::uint8_t>((channel & 0xFF) * alpha + 0.5);
}

Vertex placed(Vertex vertex, Point position) {
    vertex.x = static_cast<float>(position.x);
    vertex.y = static_cast<float>(position.y);
    return vertex;
}

}  // namespace

void Pen::drawQuad(const Rect& area, const Paint& paint) const {
    if (!matrix.apply(area).overlaps(clip))
        return;

    const Color color = silhouette ? 0xFFFFFF : paint.color;
    Vertex common;
    common.color = {faded(color >> 16, alpha), faded(color >> 8, alpha), faded(color, alpha),
                    faded(0xFF, alpha)};
    common.silhouette = silhouette ? 0xFF : 0;
    // Without a texture the solid flag makes the shader ignore the texel, so the zero region does
    // no harm.
    common.solid = paint.texture ? 0 : 0xFF;

    const Rect region = paint.texture ? paint.texture->region : Rect{};
    const auto corner = [&](int across, int down) {
        Vertex vertex = placed(
            common, matrix.apply(Point{area.x + across * area.width, area.y + down * area.height}));
        vertex.u = static_cast<float>(region.x + across * region.width);
        vertex.v = static_cast<float>(region.y + down * region.height);
        return vertex;
    };

    const PageId page = paint.texture ? paint.texture->page : NO_PAGE;
    const BlendMode blend = alpha < 1 ? BlendMode::normal : paint.blend;  // a fade needs blending
    const Vertex topRight = corner(1, 0);
    const Vertex bottomLeft = corner(0, 1);
    // The two triangles share the diagonal from top right to bottom left, so they cover the quad
    // without overlapping.
    list->addTriangle({corner(0, 0), topRight, bottomLeft}, page, blend, clip);
    list->addTriangle({topRight, corner(1, 1), bottomLeft}, page, blend, clip);
}

// The recording must not be this pen's own list, because addTriangle can grow the batches while
// the loop walks them.
void Pen::replay(const DrawList& recording) const {
    for (const Batch& batch : recording.batches) {
        for (int first = batch.first; first < batch.first + batch.count; first += 3) {
            std::array<Vertex, 3> corners;
            for (int i = 0; i < 3; ++i) {
                const Vertex& recorded = recording.vertices[first + i];
                corners[i] = placed(recorded, matrix.apply(Point{recorded.x, recorded.y}));
                for (std::uint8_t& channel : corners[i].color)
                    channel = faded(channel, alpha);
            }
            list->addTriangle(corners, batch.page, BlendMode::normal, clip);
        }
    }
}

}  // namespace quarnith
