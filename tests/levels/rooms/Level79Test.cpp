/*
 * Tilts the phone to move a magnet that fetches a key from the top, then uses the key.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void tilt(Player& player, double y, Milliseconds time) {
    player.accel(0, y, 0.8);
    player.wait(time);
}

}  // namespace

WALKTHROUGH(79) {
    tilt(player, -0.6, 3s);
    tilt(player, 0.6, 3s);
    player.tap({50, 314});
    player.selectSlot(0);
    player.tap({161, 190});
}

TEST(Level79, TheKeyIsCaughtAtTheTopAndTakenOnlyAtTheFoot) {
    Player player(79);
    // One second is too short to reach the key, so it still hangs at 68 after the magnet comes
    // down.
    tilt(player, -0.6, 1s);
    tilt(player, 0.6, 2s);
    EXPECT_EQ(player.find("key79").bounds.y, 68);

    tilt(player, -0.6, 3s);
    tilt(player, 0.6, 1500ms);
    // Halfway down the key cannot be taken and rides up to 68 again.
    player.tap(player.find("key79").bounds.center());
    tilt(player, -0.6, 3s);
    EXPECT_THAT(player.sounds(), ElementsAre("itemTaken"));
    EXPECT_EQ(player.find("key79").bounds.y, 68);

    tilt(player, 0.6, 3s);
    // Once brought to the foot, the key stays at 285 when the magnet leaves.
    tilt(player, -0.6, 1s);
    EXPECT_EQ(player.find("key79").bounds.y, 285);
}

TEST(Level79, ASkipStopsTheMagnet) {
    Player player(79, 1, R"({"usersCoins": 5000})");
    tilt(player, -0.1, 1s);
    player.skip();
    player.waitUntil([&] { return player.doorsOpened(); });
    const double y = player.find("magnet79").bounds.y;
    tilt(player, -0.6, 1s);
    EXPECT_EQ(player.find("magnet79").bounds.y, y);
}

}  // namespace quarnith
