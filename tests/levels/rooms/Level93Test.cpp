/*
 * Colours ten tiles by tapping, and tilts an eye along its track.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr int TAPS[2][5] = {{4, 3, 1, 5, 2}, {1, 2, 3, 4, 5}};

void colorTiles(Player& player, int extraTaps) {
    for (int column = 0; column < 5; ++column) {
        player.tap({34.0 + 63 * column, 121}, TAPS[0][column] + extraTaps);
        player.tap({34.0 + 63 * column, 227}, TAPS[1][column]);
    }
}

}  // namespace

WALKTHROUGH(93) {
    colorTiles(player, 0);
}

TEST(Level93, TheColoursComeRoundAgainWithoutWhite) {
    Player player(93);
    // The first tile gets nine taps instead of four. Five colours come round to the same one; with
    // white among them the cycle would be six long and end elsewhere.
    colorTiles(player, 5);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level93, TheEyeRunsFromTheFirstColumnToTheLastAndNoFarther) {
    Player player(93);
    // Negative x runs the eye to the last column, positive x back to 0.
    player.accel(-1, 0, 0);
    player.wait(3s);
    EXPECT_EQ(player.find("stop93").bounds.center().x,
              player.findAll("white93").back().bounds.center().x);
    player.accel(1, 0, 0);
    player.wait(3s);
    EXPECT_EQ(player.find("stop93").bounds.x, 0);
}

}  // namespace quarnith
