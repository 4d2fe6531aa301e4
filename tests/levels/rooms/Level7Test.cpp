/*
 * Rolls two orbs along their grooves into a ring and holds them there until a statue starts to
 * fade, counted in single ticks.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void tilt(Player& player, double x, double y, int ticks) {
    player.accel(x, y, 0.5);
    player.tick(ticks);
}

// The last frame of the way is the first on the spot.
void rollOrbsIntoTheRing(Player& player) {
    tilt(player, 0.5, 0, 93);
    tilt(player, 0, -0.5, 144);
}

}  // namespace

WALKTHROUGH(7) {
    rollOrbsIntoTheRing(player);
    tilt(player, 0, 0, 179);
}

TEST(Level7, TheOrbsStopAtTheEndsOfTheirGrooves) {
    Player player(7);
    // Ball 0 runs along x and ball 1 along y, so one diagonal tilt drives both to an end.
    tilt(player, 1, -1, 120);
    EXPECT_EQ(player.find("ball7", 0).bounds.corner(), (Point{0, 77}));
    EXPECT_EQ(player.find("ball7", 1).bounds.corner(), (Point{128, 0}));
    tilt(player, -1, 1, 120);
    EXPECT_EQ(player.find("ball7", 0).bounds.right(), 320);
    EXPECT_EQ(player.find("ball7", 1).bounds.bottom(), 368);
}

TEST(Level7, TimeOffTheSpotIsSilentAndCostsDouble) {
    Player player(7);
    rollOrbsIntoTheRing(player);
    tilt(player, 0, 0, 99);
    EXPECT_THAT(player.sounds(), ElementsAre("iceSpell", "iceSpell", "iceSpell", "iceSpell"));

    // With the frame of arrival the orbs have 100 ticks on the spot. These 40 off it cost 80, and
    // 1 + 158 back on it make 179, one short of the walkthrough's 180.
    tilt(player, 0, 1, 1);
    tilt(player, 0, 0, 39);
    EXPECT_THAT(player.sounds(), IsEmpty());

    tilt(player, 0, -1, 1);
    tilt(player, 0, 0, 158);
    EXPECT_EQ(player.find("statue7").alpha, 1);
    player.tick(3);
    EXPECT_LT(player.find("statue7").alpha, 1);
}

}  // namespace quarnith
