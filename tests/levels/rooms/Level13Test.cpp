/*
 * Takes a blade, selects it and cuts five snakes with it; the sounds tell which taps had an
 * effect.
 */
#include "support/Walkthrough.h"

namespace quarnith {

namespace {

void takeBlade(Player& player) {
    player.tap({251, 170});
    // Picking up the blade takes two taps with a pause between them, and it is the second that
    // gives the itemTaken sound.
    player.wait(700ms);
    player.tap({258, 170});
}

}  // namespace

WALKTHROUGH(13) {
    takeBlade(player);
    player.selectSlot(0);
    for (const Point snake : {Point{52, 308}, {102, 290}, {172, 274}, {138, 290}, {283, 314}})
        player.tap(snake);
}

TEST(Level13, ASnakeIsCutOnceAndOnlyWithTheBladeSelected) {
    Player player(13);
    takeBlade(player);
    player.tap({45, 308});
    // The tap on the snake adds no third sound, as the blade is not selected yet.
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted", "itemTaken"));

    player.selectSlot(0);
    // Five quick taps on one snake give a single whoosh.
    player.tap({45, 308}, 5);
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "swordWhoosh"));
}

TEST(Level13, ASnakeThatIsGoneDoesNotShieldTheOneUnderIt) {
    Player player(13);
    takeBlade(player);
    player.selectSlot(0);
    player.sounds();
    for (int cut = 0; cut < 2; ++cut) {
        // Two snakes overlap at this point, so the same tap cuts the upper one and then the lower.
        player.tap({155, 292});
        player.wait(400ms);
    }
    EXPECT_THAT(player.sounds(), ElementsAre("swordWhoosh", "swordWhoosh"));
}

}  // namespace quarnith
