#pragma once

#include <vector>

namespace bake {

constexpr int MAX_PAGE_SIDE = 2048;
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

// Lays rectangles of up to MAX_PICTURE_SIDE out on few pages, each as small as can be found.
Layout pack(const std::vector<Size>& sizes);

}  // namespace bake
