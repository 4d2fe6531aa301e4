/*
 * Taps four spots to solve room 69, and checks that "levelCompleted" sounds at the last tap and
 * not again when the doors open.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(69) {
    player.tap({133, 127}, 4);
    player.tap({190, 127}, 8);
    player.tap({135, 242}, 1);
    player.tap({194, 241}, 3);
}

TEST(Level69, TheStoneSoundsAtTheSolvingTapAndNotAgain) {
    Player player(69);
    walkthrough69(player);
    EXPECT_EQ(player.sounds().back(), "levelCompleted");
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
