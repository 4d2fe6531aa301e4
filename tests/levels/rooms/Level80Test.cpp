/*
 * Wipes dust away with a sponge, then taps three points once, twice and three times.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void takeSponge(Player& player) {
    player.tap({250, 324});
    player.wait(1s);
}

void wipe(Player& player, int times) {
    for (int i = 0; i < times; ++i)
        player.swipe({116, 77}, {90, 0});
}

}  // namespace

WALKTHROUGH(80) {
    takeSponge(player);
    player.selectSlot(0);
    wipe(player, 5);
    player.tap({132, 157}, 1);
    player.tap({190, 157}, 2);
    player.tap({190, 213}, 3);
}

TEST(Level80, TheDustTakesFiveWipesThatStartOnItWithTheSpongeSelected) {
    Player player(80);
    takeSponge(player);
    wipe(player, 1);
    player.selectSlot(0);
    // Ends at 206, 77 just as wipe() does, but starts below the dust, so it has no effect.
    player.swipe({116, 110}, {90, -33});
    EXPECT_EQ(player.find("dust80").alpha, 1);

    // The dust survives four wipes, which proves that neither earlier swipe counted.
    wipe(player, 4);
    EXPECT_TRUE(player.sees("dust80"));
    wipe(player, 1);
    EXPECT_FALSE(player.sees("dust80"));
}

}  // namespace quarnith
