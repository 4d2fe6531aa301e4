#include "engine/render/DrawList.h"

namespace quarnith {
namespace {

// Each of a clip's four edges adds at most one corner to a triangle; the rest is room for rounding.
struct Polygon {
    std::array<Vertex, 16> corners;
    int count = 0;
};

Vertex between(const Vertex& from, const Vertex& to, float t) {
    Vertex vertex = from;
    vertex.x += (to.x - from.x) * t;
    vertex.y += (to.y - from.y) * t;
    vertex.u += (to.u - from.u) * t;
    vertex.v += (to.v - from.v) * t;
    return vertex;
}

// Keeps the part of the polygon where `side` * (coordinate - edge) is not negative.
Polygon cut(const Polygon& polygon, float Vertex::*coordinate, double edge, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = side * (from.*coordinate - static_cast<float>(edge));
        const float toDepth = side * (to.*coordinate - static_cast<float>(edge));
        if (fromDepth >= 0)
            kept.corners[kept.count++] = from;
        if (fromDepth * toDepth < 0)
            kept.corners[kept.count++] = between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

bool isInside(const Vertex& v, const Rect& clip) {
    return v.x >= clip.x && v.x <= clip.right() && v.y >= clip.y && v.y <= clip.bottom();
}

}  // namespace

// Clipping here, not with the GPU's scissor, keeps a clipped door in its neighbours' draw call.
void DrawList::addTriangle(const std::array<Vertex, 3>& corners, PageId page, BlendMode blend,
                           const Rect& clip) {
    const int first = static_cast<int>(vertices.size());
    if (isInside(corners[0], clip) && isInside(corners[1], clip) && isInside(corners[2], clip)) {
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    } else {
        Polygon polygon{{corners[0], corners[1], corners[2]}, 3};
        polygon = cut(cut(polygon, &Vertex::x, clip.x, 1), &Vertex::x, clip.right(), -1);
        polygon = cut(cut(polygon, &Vertex::y, clip.y, 1), &Vertex::y, clip.bottom(), -1);
        for (int i = 2; i < polygon.count; ++i)
            vertices.insert(vertices.end(),
                            {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
    const int count = static_cast<int>(vertices.size()) - first;
    if (count == 0)
        return;

    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && last->blend == blend &&
        (page == NO_PAGE || last->page == NO_PAGE || last->page == page)) {
        last->page = page == NO_PAGE ? last->page : page;
        last->count += count;
    } else {
        batches.push_back({page, blend, first, count});
    }
}

void DrawList::clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace quarnith
