/*
 * Lights petals 4, 6 and 9 to solve room 54, and checks that all nine petals can be tapped at two
 * distances from the middle and that a surplus petal blocks the doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// A petal is drawn 15 degrees back from its picture's upright edge.
void tapPetal(Player& player, int petal, double radius = 48) {
    // Petals stand 40 degrees apart, clockwise from the top: petal 1 is at 25 degrees, petal 9 at
    // 345.
    const double angle = radians(40 * petal - 15);
    player.tap({163 + radius * std::sin(angle), 179 - radius * std::cos(angle)});
}

}  // namespace

WALKTHROUGH(54) {
    for (int petal : {4, 6, 9})
        tapPetal(player, petal);
}

TEST(Level54, NoPetalIsBuriedUnderItsNeighbours) {
    Player player(54);
    for (int petal = 1; petal <= 9; ++petal) {
        tapPetal(player, petal, 33);
        EXPECT_EQ(player.find("petal2_54", petal - 1).alpha, 1) << petal;
        // The tap farther out must hit the same petal and put it out again.
        tapPetal(player, petal, 63);
        EXPECT_FALSE(player.sees("petal2_54")) << petal;
    }
}

TEST(Level54, AFourthPetalMustBePutOutAgain) {
    Player player(54);
    for (int petal : {1, 9, 6, 4})
        tapPetal(player, petal);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    tapPetal(player, 1);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("petal1_54"));
}

}  // namespace quarnith
