/*
 * Presses seven studs of a grid in order, and checks that pressing the studs passed over as well
 * keeps the doors shut.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void pressStuds(Player& player, std::initializer_list<int> studs) {
    for (int stud : studs) {
        // Studs count from 1, three to a row: stud 8 has row 2 and column 1, so the tap lands at
        // (160, 197).
        const int row = (stud - 1) / 3;
        player.tap({121.0 + 39 * ((stud - 1) % 3), 119.0 + 39 * row});
    }
}

}  // namespace

WALKTHROUGH(55) {
    pressStuds(player, {1, 7, 12, 9, 3, 2, 8});
}

TEST(Level55, TheStudsThatTheTrailHopsOverAreNotPressed) {
    Player player(55);
    pressStuds(player, {1, 4, 7, 12, 9, 6, 3, 2, 5, 8});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    walkthrough55(player);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
