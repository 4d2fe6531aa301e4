/*
 * Turns four rings upright with buttons that change places, so every press looks its button up
 * anew.
 */
#include <set>

#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void press(Player& player, int ring, int times) {
    for (int i = 0; i < times; ++i)
        player.tapOn("btn" + std::to_string(ring) + "_44");
}

}  // namespace

WALKTHROUGH(44) {
    press(player, 1, 20);
    press(player, 2, 14);
    press(player, 3, 18);
    press(player, 4, 17);
}

TEST(Level44, ARingTurnedPastUprightHasToGoRoundAgain) {
    Player player(44);
    // A press is 15 degrees and a full round 24 presses. Ring 1 needs 20, so 21 leave it 15 too
    // far, and 23 more bring it to 44 = 20 + 24.
    press(player, 1, 21);
    press(player, 2, 14);
    press(player, 3, 18);
    press(player, 4, 17);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_NEAR(player.find("p1_44").rotation, 15, 1e-6);

    press(player, 1, 23);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("p1_44"));
}

TEST(Level44, TheButtonsChangePlaces) {
    Player player(44);
    std::set<double> places;
    for (int i = 0; i < 40; ++i) {
        press(player, 1, 1);
        places.insert(player.find("btn1_44").bounds.x);
    }
    // The set is sorted, so this lists the four places from left to right, whatever order they
    // came in.
    EXPECT_THAT(places, ElementsAre(39, 105, 171, 237));
}

}  // namespace quarnith
