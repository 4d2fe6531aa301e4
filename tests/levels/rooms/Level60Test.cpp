/*
 * Takes the broom, sweeps the dust away in five strokes and then turns three tiles. The tests show
 * that this order is binding, that the broom must stay selected through a sweep, and that tilting
 * moves the panels only after the sweeping and before the room is solved.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void takeBroom(Player& player) {
    player.tapOn("broom60");
    player.selectSlot(0);
    player.wait(1s);  // in flight it could cover the dust
}

void sweep(Player& player, int times) {
    for (int i = 0; i < times; ++i)
        player.swipe({120, 305}, {90, 0});
}

void turnTiles(Player& player) {
    player.tap({132, 146}, 3);
    player.tap({132, 211});
    player.tap({188, 211}, 2);
}

}  // namespace

WALKTHROUGH(60) {
    takeBroom(player);
    sweep(player, 5);
    turnTiles(player);
}

TEST(Level60, NothingMovesUntilFiveSweepsWithTheBroom) {
    Player player(60);
    // These sweeps come before the broom is taken, and must not add to the four made with it.
    sweep(player, 5);
    takeBroom(player);
    sweep(player, 4);
    // This swipe covers 70 where a sweep covers 90, so it does not count as the fifth.
    player.swipe({120, 305}, {70, 0});
    player.accel(1, 0, 0);
    turnTiles(player);
    player.wait(1s);
    EXPECT_TRUE(player.sees("dust60"));
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_EQ(player.find("panel60").bounds.x, 27);
}

TEST(Level60, ASweepBegunWithTheBroomIsNotFinishedWithout) {
    Player player(60);
    takeBroom(player);
    player.tap({120, 305});
    // Selecting the slot again puts the broom away.
    player.selectSlot(0);
    sweep(player, 1);
    EXPECT_EQ(player.find("dust60").alpha, 1);
}

TEST(Level60, ThePanelsSlideBetweenTheDoorAndTheEdgesUntilTheRoomIsSolved) {
    Player player(60);
    takeBroom(player);
    sweep(player, 5);
    player.accel(1, 0, 0);
    player.wait(1s);
    EXPECT_EQ(player.find("panel60", 0).bounds.right(), 5);
    EXPECT_EQ(player.find("panel60", 1).bounds.x, 230);

    player.accel(-1, 0, 0);
    player.wait(1s);
    turnTiles(player);
    // The solved room ignores this tilt: the panels do not go back to 5 and 230.
    player.accel(1, 0, 0);
    player.wait(1s);
    EXPECT_EQ(player.find("panel60", 0).bounds.right(), 92);
    EXPECT_EQ(player.find("panel60", 1).bounds.x, 315);
}

}  // namespace quarnith
