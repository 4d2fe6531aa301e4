/*
 * Types a code on a keypad, where the doors open once the last four keys are 7, 5, 4, 3.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void type(Player& player, std::initializer_list<int> digits) {
    for (const int digit : digits) {
        // Digit 5 gives row 1 and column 1, the key at {161, 162}; zero has a place of its own.
        const int row = (digit - 1) / 3, column = (digit - 1) % 3;
        player.tap(digit == 0 ? Point{161, 241} : Point{123.0 + 38 * column, 123.0 + 39 * row});
    }
}

}  // namespace

WALKTHROUGH(43) {
    type(player, {7, 5, 4, 3});
}

TEST(Level43, OnlyTheLastFourKeysCount) {
    Player player(43);
    type(player, {7, 5, 4, 0, 3});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    type(player, {7, 5, 4, 3});
    player.sounds();
    // A key after the right code must make no sound.
    type(player, {1});
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
}

}  // namespace quarnith
