/*
 * Turns four wheels by tapping, one step a tap, from their start to the code that opens the doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(16) {
    player.tap({39, 329}, 5);
    player.tap({103, 329}, 1);
    player.tap({167, 329}, 4);
    player.tap({231, 329}, 8);
}

TEST(Level16, AWheelComesRoundAndTheRightCodeLocksTheWheels) {
    Player player(16);
    // This wheel gets 2 + 8 = 10 taps, a full turn, so the single tap below brings it to the right
    // digit.
    player.tap({103, 329}, 2);
    player.tap({39, 329}, 5);
    player.tap({167, 329}, 4);
    player.tap({231, 329}, 8);
    player.tap({103, 329}, 8);
    EXPECT_FALSE(player.doorsOpened());

    player.tap({103, 329});
    EXPECT_TRUE(player.doorsOpened());
    player.sounds();
    // A solved wheel no longer turns or clicks.
    player.tap({103, 329});
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
