/*
 * Drags a wing to its place, after which tapping the lion works.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(3) {
    player.dragCorner(player.find("wing2"), {165, 86});
    player.tap({155, 97});
}

TEST(Level3, TheWingSnapsOnlyNearItsPlaceAndTheLionWaitsForIt) {
    Player player(3);
    // Ten off along x is too far, while the 9.5 tried below still snaps.
    player.dragCorner(player.find("wing2"), {175, 86});
    player.wait(200ms);
    player.tap({155, 97});
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.dragCorner(player.find("wing2"), {174.5, 86});
    EXPECT_THAT(player.sounds(), ElementsAre("itemUsed"));
    player.wait(200ms);
    EXPECT_EQ(player.find("wing2").bounds.corner(), (Point{165, 86}));
}

}  // namespace quarnith
