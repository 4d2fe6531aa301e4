/*
 * Sets six dials to solve room 63, and checks that they then ignore touches and are gone a second
 * later.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(63) {
    player.tap({133, 130}, 1);
    player.tap({133, 178}, 4);
    player.tap({133, 225}, 8);
    player.tap({190, 130}, 4);
    player.tap({190, 178}, 3);
    player.tap({190, 225}, 5);
}

TEST(Level63, SolvedDialsTakeNoMoreTouchesAndLeaveTheDoorway) {
    Player player(63);
    walkthrough63(player);
    // Drops the walkthrough's sounds, so that silence afterwards proves the extra tap was ignored.
    player.sounds();
    player.tap({133, 130});
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_TRUE(player.seesText("8"));
    player.wait(1s);
    EXPECT_FALSE(player.seesText("8"));
}

}  // namespace quarnith
