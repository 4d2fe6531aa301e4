/*
 * Paints six figures, in whatever order, to open the door.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void takePaint(Player& player) {
    player.tap({48, 280});
    player.selectSlot(0);
}

void paint(Player& player, std::initializer_list<int> figures) {
    for (int figure : figures)
        player.tap(player.find("item9_" + std::to_string(figure)).bounds.center());
}

}  // namespace

WALKTHROUGH(9) {
    takePaint(player);
    paint(player, {3, 4, 1, 2, 5, 6});
}

TEST(Level9, ItTakesThePaintAndAllSixFiguresAndTheDoorOpensOnce) {
    Player player(9);
    // Without the paint this tap does not count, and the second 5 below does not stand in for it.
    paint(player, {6});
    takePaint(player);
    paint(player, {1, 2, 3, 4, 5, 5});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // The 6 completes the set; the 1 after it must not complete it again.
    paint(player, {6, 1});
    player.sounds();
    player.wait(700ms);
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
    // The figure keeps its distance of 33 from the door, so it moves along with it.
    EXPECT_NEAR(player.find("item9_2").bounds.y, player.find("door9").bounds.y + 33, 1e-9);
}

}  // namespace quarnith
