/*
 * Taps five fields to their colours to solve room 75, and checks that the solved row takes no more
 * taps.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(75) {
    player.tap({61, 317}, 4);
    player.tap({111, 317}, 2);
    player.tap({161, 317}, 5);
    player.tap({211, 317}, 3);
    player.tap({261, 317}, 1);
}

TEST(Level75, TheColoursComeRoundAndTheSolvedRowKeepsThem) {
    Player player(75);
    // Six taps bring the field round to white, so the walkthrough's counts still fit afterwards.
    player.tap({261, 317}, 6);
    EXPECT_EQ(player.findAll("white75").size(), 5u);

    walkthrough75(player);
    player.tap({61, 317});
    EXPECT_THAT(player.sounds(), IsEmpty());
    double left = 39;
    for (const char* colour : {"purple75", "orange75", "green75", "red75", "yellow75"}) {
        EXPECT_EQ(player.find(colour).bounds.x, left) << colour;
        left += 50;
    }
}

}  // namespace quarnith
