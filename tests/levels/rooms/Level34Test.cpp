/*
 * Rings a bell fast enough to lift a stone slab: 18 rings ten ticks apart do it.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void ring(Player& player, int times, int ticksApart) {
    for (int i = 0; i < times; ++i) {
        player.down({286, 210});
        player.up();
        player.tick(ticksApart);
    }
}

}  // namespace

WALKTHROUGH(34) {
    ring(player, 18, 10);
}

TEST(Level34, SlowRingingGetsNowhereAndALiftedSlabStaysUp) {
    Player player(34);
    ring(player, 30, 20);
    player.wait(1s);
    EXPECT_EQ(player.find("stone34").bounds.y, 96);

    ring(player, 17, 10);
    EXPECT_FALSE(player.doorsOpened());
    // The first of these is the eighteenth quick ring; the other two must not disturb the slab.
    ring(player, 3, 10);
    player.wait(2s);
    EXPECT_EQ(player.find("stone34").bounds.y, 96 - 190);
}

}  // namespace quarnith
