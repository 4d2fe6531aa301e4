/*
 * Breaks the pot with four shakes and then taps the door, and checks that an early tap changes
 * nothing.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(5) {
    player.shake(4);
    player.tap({159, 255});
}

TEST(Level5, TheFourthShakeBreaksThePotAndOnlyThenTheDoorTakesOneTap) {
    Player player(5);
    player.shake(3);
    // None of these three readings counts as a shake, not even the largest, whereas 0.9 on two
    // axes below does.
    player.accel(0, 0, 1);
    player.accel(0.8, 0.8, 0.8);
    player.accel(-2, -2, -2);
    player.tap({159, 150});
    player.wait(2s);
    EXPECT_TRUE(player.sees("item5"));
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.accel(0.9, 0, 0.9);
    EXPECT_TRUE(player.sees("brokenItem5"));
    player.shake(4);
    player.tap({159, 150}, 2);
    EXPECT_THAT(player.sounds(), ElementsAre("potBreak", "levelCompleted"));
}

}  // namespace quarnith
