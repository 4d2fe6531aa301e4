/*
 * Slides four pairs of bars inward to their notches, and checks that drags too long for a groove
 * still end in the right place.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void slideInward(Player& player, double y, double distance) {
    player.drag({115, y}, {115 + distance, y});
    player.drag({208, y}, {208 - distance, y});
}

}  // namespace

WALKTHROUGH(67) {
    slideInward(player, 150, 18);
    slideInward(player, 175, 35);
    slideInward(player, 200, 35);
    slideInward(player, 225, 18);
}

TEST(Level67, BarsStopAtTheEndsOfTheirGroovesAndMustBeNearTheirNotches) {
    Player player(67);
    slideInward(player, 124, -60);
    slideInward(player, 150, 18);
    slideInward(player, 175, 100);
    slideInward(player, 200, 100);
    slideInward(player, 225, 13);
    player.drag({128, 225}, {129, 260});
    EXPECT_THAT(player.sounds(), IsEmpty());

    // Both bars of the last pair have now moved 14 of the walkthrough's 18, which is near enough;
    // 13 was not.
    player.drag({195, 225}, {194, 225});
    EXPECT_THAT(player.sounds(), ElementsAre("sharpTick"));
}

}  // namespace quarnith
