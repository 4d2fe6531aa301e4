/*
 * Turns tiles by quarters in a fixed order, where a tap out of turn sets them back upright. Both
 * helpers wait 400 ms first, so that turns already running have ended.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point FIRST{132, 210}, SECOND{186, 260}, THIRD{132, 260};

void turn(Player& player, Point tile, int quarters) {
    player.wait(400ms);
    player.tap(tile, quarters);
}

int turnedTiles(Player& player) {
    player.wait(400ms);
    int turned = 0;
    for (const SceneObject& tile : player.findAll("item37"))
        turned += std::abs(tile.rotation) > 1;
    return turned;
}

}  // namespace

WALKTHROUGH(37) {
    turn(player, SECOND, 2);
    turn(player, THIRD, 1);
    turn(player, {132, 160}, 3);
    turn(player, {186, 160}, 2);
    turn(player, {186, 210}, 3);
}

TEST(Level37, ATapOutOfTurnSetsEveryTileUprightAgain) {
    Player player(37);
    turn(player, FIRST, 1);
    turn(player, SECOND, 1);
    EXPECT_EQ(turnedTiles(player), 0) << "the tile before is off its target";

    turn(player, SECOND, 2);
    // There is no wait before this tap, so the second tile has not reached its target yet.
    player.tap(THIRD);
    EXPECT_EQ(turnedTiles(player), 0) << "the tile before is still turning";

    // Four quarters must read as upright again, and six count as the two that the second tile
    // needs.
    turn(player, FIRST, 4);
    turn(player, SECOND, 6);
    turn(player, THIRD, 1);
    EXPECT_EQ(turnedTiles(player), 2) << "whole turns do no harm";

    player.sounds();
    turn(player, SECOND, 2);
    EXPECT_EQ(turnedTiles(player), 0) << "there is no going back";
    // Two taps but one click: the first starts the reset, the second falls into it.
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick")) << "deaf while they turn back";
}

}  // namespace quarnith
