/*
 * Turns the two lower discs to solve room 71, and checks what a stray turn of an upper one costs.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(71) {
    player.tap({47, 209}, 4);
    player.tap({274, 209}, 6);
}

TEST(Level71, AnUpperDiscMustComeFullCircleAndQuickTapsLoseNoTurn) {
    Player player(71);
    player.tap({47, 118});
    walkthrough71(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_NEAR(player.find("item4_71").rotation, -90, 1e-6);

    // One tap was made before, so seven more complete a circle of eight steps, 45 degrees each.
    player.tap({47, 118}, 9);  // two more than it takes
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_NEAR(player.find("item1_71").rotation, 0, 1e-6);
}

}  // namespace quarnith
