#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace quarnith {

using PageId = int;  // a loaded sheet of pictures
constexpr PageId NO_PAGE = -1;

enum class BlendMode {
    normal,  // over what lies below, with premultiplied alpha
    opaque,  // replaces what lies below
};

// The fragment is color * mix(mix(texel, texel.aaaa, silhouette), white, solid), so that glows and
// plain rectangles share a draw call with the pictures round them.
struct Vertex {
    float x = 0, y = 0;                   // stage points
    float u = 0, v = 0;                   // 0 to 1 over the page, from its top left
    std::array<std::uint8_t, 4> color{};  // premultiplied RGBA
    std::uint8_t silhouette = 0;          // 0 or 255
    std::uint8_t solid = 0;               // 0 or 255
    std::uint16_t padding = 0;

    bool operator==(const Vertex&) const = default;
};

// One draw call: `count` vertices, three to a triangle.
struct Batch {
    PageId page = NO_PAGE;  // NO_PAGE when every vertex is solid
    BlendMode blend = BlendMode::normal;
    int first = 0;
    int count = 0;

    bool operator==(const Batch&) const = default;
};

// One frame, ready for the GPU: already transformed, clipped and batched.
struct DrawList {
    Color background = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;

    // Adds the part of a triangle that lies inside `clip`.
    void addTriangle(const std::array<Vertex, 3>& corners, PageId page, BlendMode blend,
                     const Rect& clip);

    // Keeps the memory, so that a steady frame allocates nothing.
    void clear();
};

}  // namespace quarnith
