/*
 * Shakes a lever loose, pulls it and catches five stars one after another; a missed star starts
 * everything over.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void shakeAndPull(Player& player) {
    player.shake(3);
    player.tapOn("lever48");
}

// Stars may overlap, so always the topmost.
void catchStars(Player& player, int count) {
    for (int i = 0; i < count; ++i) {
        player.wait(200ms);
        // The last star found lies on top. The signed size lets an empty list give -1, which is
        // raised to 0.
        player.tapOn("star48", std::max<int>(0, std::ssize(player.findAll("star48")) - 1));
    }
}

}  // namespace

WALKTHROUGH(48) {
    shakeAndPull(player);
    catchStars(player, 5);
}

TEST(Level48, AMissedStarCostsTheLeverAndTheStarsCaught) {
    Player player(48);
    shakeAndPull(player);
    catchStars(player, 4);
    // The fifth star is left alone long enough to count as missed.
    player.wait(2s);
    // Three shakes bring the lever, so two show nothing unless old shakes still count.
    player.shake(2);
    EXPECT_FALSE(player.sees("lever48"));
    EXPECT_FALSE(player.sees("star48"));

    player.shake();
    player.tapOn("lever48");
    // Eight stars have been caught by now, but just these four may count.
    catchStars(player, 4);
    player.wait(300ms);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_TRUE(player.sees("star48"));
}

TEST(Level48, NoButtonKeepsAStarFromBeingCaught) {
    // Different seeds vary the run, to cover stars that come up near a button.
    for (unsigned seed = 1; seed <= 25; ++seed) {
        Player player(48, seed);
        shakeAndPull(player);
        catchStars(player, 5);
        player.wait(300ms);
        EXPECT_TRUE(player.doorsOpened()) << "seed " << seed;
    }
}

}  // namespace quarnith
