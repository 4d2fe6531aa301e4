/*
 * Follows two trails over the markers of room 70: the serpent once the rug is moved, then, after
 * the switch and with the device upside down, the thread that starts at the heart.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point SWITCH{230, 48};
constexpr Point HEART{163, 35};

void tapAll(Player& player, std::initializer_list<Point> markers) {
    for (Point marker : markers)
        player.tap(marker);
}

void moveRug(Player& player) {
    player.drag({30, 300}, {170, 300});
}

void followSerpent(Player& player) {
    tapAll(player, {{26, 300}, {26, 235}, {67, 187}, {67, 139}, {26, 91}});
    tapAll(player, {{255, 91}, {296, 139}, {255, 187}, {296, 235}});
}

void followThread(Player& player) {
    tapAll(player, {{67, 91}, {26, 139}, {26, 187}, {67, 235}});
    tapAll(player, {{255, 235}, {296, 187}, {255, 139}, {296, 91}});
}

}  // namespace

WALKTHROUGH(70) {
    moveRug(player);
    followSerpent(player);
    player.tap(SWITCH);
    player.accel(0, -1, 0);
    player.tap(HEART);
    followThread(player);
}

TEST(Level70, TheRugHidesTheFirstMarker) {
    Player player(70);
    // The rug still covers (26, 300), so the serpent lacks its first marker and off70 does not
    // appear.
    followSerpent(player);
    EXPECT_FALSE(player.sees("off70"));
}

TEST(Level70, TheThreadCountsOnlyUpsideDownAndARedMarkerBreaksIt) {
    Player player(70);
    moveRug(player);
    followSerpent(player);
    player.tap(SWITCH);
    player.accel(0, -1, 0);
    // (26, 91) belongs to the serpent and not to the thread, so it undoes the start made at the
    // heart.
    tapAll(player, {HEART, {26, 91}});
    followThread(player);
    // The heart starts the thread anew. Taps at -0.9 are ignored without breaking it, since the
    // last followThread succeeds without another tap on the heart.
    player.tap(HEART);
    player.sounds();

    player.accel(0, -0.9, 0);
    followThread(player);
    player.wait(1s);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_FALSE(player.doorsOpened());

    player.accel(0, -1, 0);
    followThread(player);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
