/*
 * Sets a clock to four times in turn and rings a bell at each.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Turns the hands on by so many marks, and rings the bell.
void ringAfter(Player& player, int hours, int minutes) {
    player.tap({199, 296}, hours);
    player.tap({123, 296}, minutes);
    player.tap({270, 178});
}

}  // namespace

WALKTHROUGH(95) {
    // The taps add up from 12:00 to 4:15, 8:30, 11:50 and 1:10. Minutes past the hour do not move
    // the hour hand.
    ringAfter(player, 4, 3);
    ringAfter(player, 4, 3);
    ringAfter(player, 3, 4);
    ringAfter(player, 2, 4);
}

TEST(Level95, AWrongTimeMakesTheFirstDueAgainAndLeavesTheHands) {
    Player player(95);
    const auto answer = [&](int hours, int minutes) {
        ringAfter(player, hours, minutes);
        return player.sounds().back();
    };
    EXPECT_EQ(answer(4, 3), "sharpTick");
    // Rings at 4:15 again while 8:30 is due.
    EXPECT_EQ(answer(0, 0), "fail");
    EXPECT_EQ(answer(4, 3), "fail") << "8:30 is no longer due";
    EXPECT_EQ(answer(8, 9), "sharpTick") << "on past twelve to 4:15";
}

}  // namespace quarnith
