/*
 * Wipes dust away with a cloth in ten swipes, then holds a finger on a spot for 180 ticks to open
 * the doors. The tests probe which swipes count and what breaks the hold.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point SHOULDER{254, 146};  // the red dot
constexpr Point SPOT{159, 213};

void takeCloth(Player& player) {
    player.tapOn("rug30");
    player.selectSlot(0);
}

void wipe(Player& player, int times) {
    for (int i = 0; i < times; ++i)
        player.swipe(SHOULDER, {0, 90});
}

}  // namespace

WALKTHROUGH(30) {
    takeCloth(player);
    wipe(player, 10);
    player.down(SPOT);
    player.tick(180);
    player.up();
}

TEST(Level30, OnlyLongSwipesFromTheShoulderWithTheClothWipe) {
    Player player(30);
    wipe(player, 1);
    takeCloth(player);
    // This one is long enough but starts about 45 away from the shoulder; the next starts right
    // but is too short.
    player.swipe({225, 180}, {0, 100});
    player.swipe(SHOULDER, {0, 80});
    EXPECT_EQ(player.find("dust30").alpha, 1);

    // The direction is free: this swipe runs left, and takes off a tenth of the dust.
    player.drag(SHOULDER, {20, 180});
    EXPECT_DOUBLE_EQ(player.find("dust30").alpha, 0.9);
}

TEST(Level30, TheSpotWaitsForTheLastWipeAndForAnUnbrokenHold) {
    Player player(30);
    takeCloth(player);
    wipe(player, 9);
    player.down(SPOT);
    player.tick(200);
    EXPECT_EQ(player.find("spot30").alpha, 1);
    player.up();

    wipe(player, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.down(SPOT);
        // One tick short of the 180, twice over: lifting the finger restores the spot, so separate
        // holds must not add up.
        player.tick(179);
        EXPECT_LT(player.find("spot30").alpha, 0.01);
        player.up();
        EXPECT_EQ(player.find("spot30").alpha, 1);
    }
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
