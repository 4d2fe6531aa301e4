/*
 * Touches six beasts in a fixed order to open the doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point CAT{48, 97}, IBIS{48, 162}, JACKAL{48, 227};
constexpr Point FALCON{275, 97}, SNAKE{275, 162}, SCORPION{275, 227};

}  // namespace

WALKTHROUGH(88) {
    for (Point beast : {JACKAL, CAT, SCORPION, IBIS, SNAKE, FALCON})
        player.tap(beast);
}

TEST(Level88, ABeastTouchedTwiceBreaksTheOrderButNeedsNoReset) {
    Player player(88);
    // The second CAT spoils this run. The full order is then touched again at once, with nothing
    // done in between to clear the mistake.
    for (Point beast : {JACKAL, CAT, CAT, SCORPION, IBIS, SNAKE, FALCON})
        player.tap(beast);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    walkthrough88(player);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
