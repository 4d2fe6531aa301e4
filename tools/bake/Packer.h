#pragma once

#include <vector>

namespace bake {

constexpr int MAX_PAGE_SIDE = 2048;
// A room's page holds no more than this, for a larger page takes longer to decode than a room may
// take to load. Smaller pages decode side by side.
constexpr int ROOM_PAGE_PIXELS = 704 * 768;
constexpr int MARGIN = 2;  // pixels round each picture that belong to it alone
constexpr int MAX_PICTURE_SIDE = MAX_PAGE_SIDE - 2 * MARGIN;

struct Size {
    int w = 0, h = 0;
};

struct Place {
    int page = 0, x = 0, y = 0;
};

struct Layout {
    std::vector<Size> pages;
    std::vector<Place> places;  // in the order of the sizes
};

// Lays rectangles of up to MAX_PICTURE_SIDE out on few pages, each as small as can be found. A page
// holds at most `pagePixels`, unless one picture alone is larger.
Layout pack(const std::vector<Size>& sizes, int pagePixels = MAX_PAGE_SIDE * MAX_PAGE_SIDE);

}  // namespace bake
