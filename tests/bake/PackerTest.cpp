/*
 * Checks the page layout that pack computes for a list of picture sizes. The result's places run
 * parallel to the sizes given, so the tests match them by index. They cover separation and page
 * limits, how tightly a page is filled, and a pixel budget per page.
 */
#include "Packer.h"

#include <gtest/gtest.h>

#include <random>

namespace bake {
namespace {

// The fixed seed repeats the same sizes on each run, which the exact page counts rely on.
std::vector<Size> randomSizes(int count, int largest) {
    std::mt19937 random(1);
    std::uniform_int_distribution side(1, largest);
    std::vector<Size> sizes(count);
    for (Size& size : sizes)
        size = {side(random), side(random)};
    return sizes;
}

TEST(Packer, PicturesAndTheirMarginsStayApartAndOnTheirPages) {
    std::vector<Size> sizes = randomSizes(60, 700);
    // The largest side allowed must still fit on a page together with its margins.
    sizes.push_back({MAX_PICTURE_SIDE, MAX_PICTURE_SIDE});
    const Layout layout = pack(sizes);
    EXPECT_EQ(layout.pages.size(), 4u);

    for (size_t i = 0; i < sizes.size(); ++i) {
        const Place a = layout.places[i];
        const Size page = layout.pages.at(a.page);
        EXPECT_LE(std::max(page.w, page.h), MAX_PAGE_SIDE);
        EXPECT_GE(std::min(a.x, a.y), MARGIN);
        EXPECT_LE(a.x + sizes[i].w + MARGIN, page.w);
        EXPECT_LE(a.y + sizes[i].h + MARGIN, page.h);
        for (size_t j = 0; j < i; ++j) {
            const Place b = layout.places[j];
            // The largest of the four signed distances; it is negative when the rectangles
            // overlap. With b at x 10 and 30 wide, and a at x 50, the first is 50 - 10 - 30 = 10.
            // Both pictures bring a margin of their own, hence twice MARGIN.
            const int gap = std::max({a.x - b.x - sizes[j].w, b.x - a.x - sizes[i].w,
                                      a.y - b.y - sizes[j].h, b.y - a.y - sizes[i].h});
            EXPECT_TRUE(a.page != b.page || gap >= 2 * MARGIN) << i << " and " << j;
        }
    }
}

TEST(Packer, ARoomFillsOneTightPage) {
    std::vector<Size> sizes = randomSizes(14, 150);
    sizes.insert(sizes.end(), {{640, 610}, {220, 316}});
    const Layout layout = pack(sizes);
    ASSERT_EQ(layout.pages.size(), 1u);
    int used = 0;
    for (const Size& size : sizes)
        used += size.w * size.h;
    // Only picture pixels count as used, so the margins are part of the tenth that may be lost.
    EXPECT_GT(used, 0.9 * layout.pages[0].w * layout.pages[0].h);
}

TEST(Packer, ALargeRoomIsSpreadOverPagesWithinItsBudget) {
    std::vector<Size> sizes = randomSizes(30, 200);
    sizes.insert(sizes.end(), {{640, 610}, {640, 610}, {1100, 900}});
    const Layout layout = pack(sizes, ROOM_PAGE_PIXELS);
    ASSERT_GT(layout.pages.size(), 2u);
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        const Size page = layout.pages[i];
        // The 1100 by 900 picture was added last, so its place is the last one. Only its page may
        // exceed the budget, as a picture is not split.
        const bool holdsTheLargest = layout.places.back().page == int(i);
        EXPECT_TRUE(page.w * page.h <= ROOM_PAGE_PIXELS || holdsTheLargest) << "page " << i;
    }
}

}  // namespace
}  // namespace bake
