/*
 * Types a code of six digits on a keypad, where a key counts when the finger is lifted.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

Point key(int digit) {
    if (digit == 0)
        return {158, 108};
    // Digit 5 gives column 1 and row 1, hence (158, 202).
    return {121.0 + 37 * ((digit - 1) % 3), 154.0 + 48 * ((digit - 1) / 3)};
}

void type(Player& player, std::initializer_list<int> digits) {
    for (int digit : digits)
        player.tap(key(digit));
}

}  // namespace

WALKTHROUGH(21) {
    type(player, {1, 1, 5, 1, 0, 8});
}

TEST(Level21, AKeyCountsWhenLiftedAnywhereButNotWhenCancelled) {
    Player player(21);
    // The extra 1 in front does no harm, since the last six digits decide. Only the 8 is missing
    // now.
    type(player, {1, 1, 1, 5, 1, 0});
    player.sounds();
    player.down(key(8));
    player.game().main().cancelTouches();
    player.wait(1s);
    EXPECT_THAT(player.sounds(), IsEmpty());

    // The finger slides to the 3 before it lifts, yet the 8 it went down on is what counts.
    player.down(key(8), 1);
    player.move(key(3), 1);
    player.up(1);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "levelCompleted"));
}

}  // namespace quarnith
