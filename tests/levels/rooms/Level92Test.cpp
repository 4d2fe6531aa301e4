/*
 * Fills a board of four by four with tiles of four kinds so that no like ones touch along a row or
 * column.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

Point cellCenter(int cell) {
    const int row = cell / 4;
    return {87 + 49.5 * (cell % 4), 88 + 49.5 * row};
}

// Fills the board row by row with these kinds, taking each kind's tiles from where they start.
void fill(Player& player, const std::string& kinds) {
    // Counts the tiles used of each kind. The third tile of kind 3 has nth 2 and starts at 186,
    // 281.
    std::array<int, 4> taken{};
    int cell = 0;
    for (const char digit : kinds) {
        const int kind = digit - '1';
        const int nth = taken[kind]++;
        const Point starts[] = {{31, 88 + 50.0 * nth},
                                {292, 88 + 50.0 * nth},
                                {87 + 49.5 * nth, 281},
                                {87 + 49.5 * nth, 326}};
        player.drag(starts[kind], cellCenter(cell++));
    }
}

}  // namespace

WALKTHROUGH(92) {
    fill(player, "1234341212343412");
}

TEST(Level92, LikeNeighboursInARowOrAColumnKeepTheDoorsShut) {
    // The first board has two 1s side by side in its top row; the second has 1 over 1 and 2 over
    // 2.
    for (const char* kinds : {"1123234134124234", "1234124334122341"}) {
        Player player(92);
        fill(player, kinds);
        player.wait(1s);
        EXPECT_FALSE(player.doorsOpened()) << kinds;
    }
}

TEST(Level92, APushedOutTileCanTakeTheCellThatWasLeft) {
    Player player(92);
    fill(player, "1243214312342143");
    player.wait(1s);
    // The 4 pushes out the 3, which is then picked up at 31, 88 and completes 1234.
    player.drag(cellCenter(2), cellCenter(3));
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    player.drag({31, 88}, cellCenter(2));
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
