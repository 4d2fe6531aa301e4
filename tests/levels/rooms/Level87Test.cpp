/*
 * Taps four lamps to open room 87, and shows that a fifth keeps the doors shut until it is tapped
 * again.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(87) {
    for (Point lamp : {Point{65, 124}, {25, 204}, {65, 204}, {295, 124}})
        player.tap(lamp);
}

TEST(Level87, OneLampTooManyKeepsTheDoorsShutUntilItIsPutOut) {
    Player player(87);
    player.tap({255, 204});
    walkthrough87(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    player.tap({255, 204});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
