/*
 * Pulls three levers to open the doors, and checks that a fourth one blocks them.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(26) {
    for (double x : {47, 137, 231})
        player.tap({x, 288});
}

TEST(Level26, ALeverTooManyKeepsTheDoorShutUntilItIsPulledBack) {
    Player player(26);
    player.tap({86, 288});
    walkthrough26(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // A pulled lever is tapped 50 higher, at y 238 instead of 288.
    player.tap({86, 238});
    player.tap({47, 238});  // too late to undo anything
    player.wait(200ms);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(player.findAll("item26_2").size(), 3u);
}

}  // namespace quarnith
