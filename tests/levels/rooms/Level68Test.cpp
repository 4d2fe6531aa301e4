/*
 * Sets two dials by tapping to solve room 68, and checks that one tap too many can be mended.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(68) {
    player.tap({99, 323}, 7);
    player.tap({229, 323}, 9);
}

TEST(Level68, ADialComesRoundAgainAndStopsOnceSolved) {
    Player player(68);
    player.tap({99, 323}, 8);
    player.tap({229, 323}, 9);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // The dial is one past 7 and must come round to it; taps left over after that must not move
    // it.
    player.tap({99, 323}, 11);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"7", "9"}));
}

}  // namespace quarnith
