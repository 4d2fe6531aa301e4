/*
 * Turns knives by taps until all stand right.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(85) {
    player.tap({45, 117}, 2);
    player.tap({160, 149}, 6);
    player.tap({275, 117}, 4);
    player.tap({275, 210}, 2);
}

TEST(Level85, AKnifeTurnedTooFarHasToGoAllTheWayRound) {
    Player player(85);
    // This knife needs no turn at all. The tap here and the seven below make the eight of a full
    // round.
    player.tap({45, 210});
    walkthrough85(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_NEAR(player.find("knife85", 2).rotation, -90, 1e-6);

    player.tap({45, 210}, 7);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("knife85"));
}

}  // namespace quarnith
