#include "Packer.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

using Cells = std::vector<stbrp_rect>;

// Even, because lossy WebP shares one colour among each 2x2 pixels.
int cellSide(int side) {
    return (side + 2 * MARGIN + 1) / 2 * 2;
}

// Whether all cells found a place.
bool arrange(Cells& cells, int width, int height, int heuristic) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, cells.data(), int(cells.size()));
}

Size extentOf(const Cells& cells) {
    Size extent;
    for (const stbrp_rect& cell : cells)
        extent = {std::max(extent.w, cell.x + cell.w), std::max(extent.h, cell.y + cell.h)};
    return extent;
}

int areaOf(const Cells& cells) {
    const Size extent = extentOf(cells);
    return extent.w * extent.h;
}

// Tries every page width and returns the smallest arrangement within `largest` pixels; none if one
// page is too small.
Cells tightest(Cells cells, int largest) {
    Cells best;
    for (int width = 2; width <= MAX_PAGE_SIDE; width += 2)
        for (int heuristic :
             {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
            if (arrange(cells, width, MAX_PAGE_SIDE, heuristic) && areaOf(cells) <= largest &&
                (best.empty() || areaOf(cells) < areaOf(best)))
                best = cells;
    return best;
}

// Moves the cells that fit into a page of that size from `cells` to the page.
Cells fill(Cells& cells, int width, int height) {
    arrange(cells, width, height, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    Cells page = cells;
    std::erase_if(page, [](const stbrp_rect& cell) { return !cell.was_packed; });
    std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    return page;
}

// Removes as many cells as one page holds, and returns them arranged.
Cells takePage(Cells& cells, int pagePixels) {
    if (Cells all = tightest(cells, pagePixels); !all.empty()) {
        cells.clear();
        return all;
    }
    const int width = std::min(MAX_PAGE_SIDE, pagePixels / 768);  // as wide as a background
    Cells page = fill(cells, width, std::min(MAX_PAGE_SIDE, pagePixels / width));
    if (page.empty())  // a picture that needs a larger page
        page = fill(cells, MAX_PAGE_SIDE, MAX_PAGE_SIDE);
    if (page.empty())
        throw std::length_error("a picture is larger than a page");
    const Cells tighter = tightest(page, MAX_PAGE_SIDE * MAX_PAGE_SIDE);
    return tighter.empty() ? page : tighter;
}

}  // namespace

Layout pack(const std::vector<Size>& sizes, int pagePixels) {
    Cells cells;
    for (const Size& size : sizes) {
        stbrp_rect cell{};
        cell.id = int(cells.size());
        cell.w = cellSide(size.w);
        cell.h = cellSide(size.h);
        cells.push_back(cell);
    }

    Layout layout;
    layout.places.resize(sizes.size());
    while (!cells.empty()) {
        const Cells page = takePage(cells, pagePixels);
        for (const stbrp_rect& cell : page)
            layout.places[cell.id] = {int(layout.pages.size()), cell.x + MARGIN, cell.y + MARGIN};
        layout.pages.push_back(extentOf(page));
    }
    return layout;
}

}  // namespace bake
