/*
 * Turns sixteen tiles upright by quarter turns. The helper works out the taps from each tile's
 * rotation, so it suits any starting position.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

SceneObject tile(Player& player, int number) {
    return player.find("p" + std::to_string(number) + "_45");
}

// Stops with the tap that starts the last turn.
void turnAllUpright(Player& player) {
    for (int number = 1; number <= 16; ++number) {
        const int quarters = static_cast<int>(nearest(tile(player, number).rotation / 90));
        // At 270 degrees the tile has 3 quarters and needs one tap; an upright one needs (4 - 0) %
        // 4 = 0.
        for (int taps = (4 - quarters) % 4; taps > 0; --taps) {
            // Waiting before the tap instead of after it lets the former turn end, as a turning
            // tile ignores taps, and leaves the last turn still running on return.
            player.wait(850ms);
            player.tap(tile(player, number).bounds.center());
        }
    }
}

}  // namespace

WALKTHROUGH(45) {
    turnAllUpright(player);
}

TEST(Level45, OnlyTheTurningTileIgnoresTaps) {
    Player player(45);
    const double before = tile(player, 6).rotation;
    player.tap(tile(player, 6).bounds.center(), 3);
    player.tap(tile(player, 16).bounds.center());
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "btnClick"));
    // The remainder evens out a full round: from 270 to 0 is -270, which becomes 90.
    EXPECT_NEAR(std::remainder(tile(player, 6).rotation - before, 360), 90, 1e-6);
    EXPECT_NEAR(tile(player, 6).bounds.width, 66, 1e-6);
}

TEST(Level45, ASkipDuringTheLastTurnOpensTheDoorsOnce) {
    Player player(45, 1, R"({"usersCoins": 5000})");
    turnAllUpright(player);
    // The running turn and the skip could both complete the room, and just one may.
    player.skip();
    player.wait(2s);
    EXPECT_THAT(player.sounds(), testing::Contains("levelCompleted").Times(1));
}

}  // namespace quarnith
