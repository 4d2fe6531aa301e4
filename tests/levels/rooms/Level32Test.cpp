/*
 * Sets two columns of four digits by tapping, and opens the doors when the whole number is right.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void tapColumn(Player& player, double x, const std::array<int, 4>& taps) {
    for (int row = 0; row < 4; ++row)
        player.tap({x, 150.0 + 36 * row}, taps[row]);
}

}  // namespace

WALKTHROUGH(32) {
    tapColumn(player, 133, {2, 9, 5, 6});
    tapColumn(player, 184, {4, 6, 3, 7});
}

TEST(Level32, AllEightDigitsCountAndComeRoundAfterNine) {
    Player player(32);
    tapColumn(player, 133, {3, 9, 5, 6});
    tapColumn(player, 184, {4, 6, 3, 7});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // The first digit had 3 taps instead of 2; nine more make 12, which shows as 2 again.
    tapColumn(player, 133, {9, 0, 0, 0});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.seesText("9"));
}

}  // namespace quarnith
