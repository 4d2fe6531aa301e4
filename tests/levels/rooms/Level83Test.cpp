/*
 * Types a five-digit code on a keypad.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void pressKeys(Player& player, std::initializer_list<int> keys) {
    // Key 8 is in column 1 and row 2, at 163, 232.
    for (int key : keys)
        player.tap({125.0 + 38 * ((key - 1) % 3), 132.0 + 50 * ((key - 1) / 3)});
}

}  // namespace

WALKTHROUGH(83) {
    pressKeys(player, {8, 1, 3, 2, 1});
}

TEST(Level83, OnlyTheLastFivePressesCount) {
    Player player(83);
    // Comes close to the code but never has 8, 1, 3, 2, 1 in a row.
    pressKeys(player, {1, 1, 2, 3, 5, 8, 1, 3, 2, 2, 1, 8, 1, 3});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    pressKeys(player, {8, 1, 3, 2, 1});
    player.sounds();
    // The code has been accepted, so this press is silent and spoils nothing.
    pressKeys(player, {5});
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
}

}  // namespace quarnith
