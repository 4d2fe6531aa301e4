/*
 * Shakes the hole of room 57 open and drags eight discs into it while it stays open. The tests
 * cover drops that miss or come at the wrong time, and the new start after the hole has closed.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point HOLE{161, 181};

Point socket(int disc) {
    // Discs 0 to 3 stand on the left and 4 to 7 on the right, 65 apart: disc 5 is at (276, 180).
    return {disc < 4 ? 45.0 : 276.0, 115.0 + 65 * (disc % 4)};
}

void dropDiscs(Player& player, int count) {
    for (int disc = 0; disc < count; ++disc)
        player.drag(socket(disc), HOLE);
}

}  // namespace

WALKTHROUGH(57) {
    player.shake();
    dropDiscs(player, 8);
}

TEST(Level57, ADiscFliesHomeFromAClosedHoleAndFromBesideAShrunkenOne) {
    Player player(57);
    player.drag(socket(0), HOLE);
    player.wait(300ms);
    player.shake();
    player.wait(4s);
    player.drag(socket(0), HOLE - Point{45, 0});
    player.wait(300ms);
    EXPECT_THAT(player.sounds(), ElementsAre("knock"));
    EXPECT_TRUE(player.find("circle57", 7).bounds.center().isNear(socket(0), 0.01));
}

TEST(Level57, WhenTheHoleClosesTheNextShakeStartsAfresh) {
    Player player(57);
    player.shake();
    dropDiscs(player, 7);
    player.sounds();
    player.shake();
    player.wait(4s);
    player.drag(socket(7), HOLE);
    player.wait(300ms);
    EXPECT_THAT(player.sounds(), ElementsAre("fail"));
    // The seven discs dropped earlier are still gone, but after the next shake they have to be
    // dropped again.
    EXPECT_EQ(player.findAll("circle57").size(), 1u);

    player.shake();
    dropDiscs(player, 7);
    player.wait(300ms);
    EXPECT_FALSE(player.doorsOpened());
    player.drag(socket(7), HOLE);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("circle57"));
}

}  // namespace quarnith
