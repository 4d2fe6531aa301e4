/*
 * Shakes a ball loose and rolls it to the right with four swipes.
 */
#include "support/SkippedStore.h"
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void push(Player& player, Point offset = {90, 0}) {
    // The ball is looked up for each swipe, because it has moved since the last.
    player.swipe(player.find("ball99").bounds.center(), offset);
}

void rollThreeTimes(Player& player) {
    player.shake(2);
    for (int i = 0; i < 3; ++i) {
        push(player);
        player.wait(400ms);
    }
}

}  // namespace

WALKTHROUGH(99) {
    rollThreeTimes(player);
    push(player);
}

TEST(Level99, ItTakesTwoShakesAndThenLongSwipesToTheRightOfARestingBall) {
    Player player(99);
    player.shake();
    EXPECT_FALSE(player.sees("ball99"));
    player.shake();
    // Too short, to the left and upwards: none of these moves the ball or makes a sound.
    push(player, {70, 0});
    push(player, {-90, 0});
    push(player, {0, -90});
    EXPECT_THAT(player.sounds(), ElementsAre("stoneFall"));

    push(player);
    // Comes while the ball still rolls, so it is ignored and the ball ends one roll on, at 125.
    push(player);
    player.wait(1s);
    EXPECT_EQ(player.find("ball99").bounds.x, 125);
}

TEST(Level99, ASkipDuringARollEndsThePuzzle) {
    Player player(99, 1, skipped(99));
    rollThreeTimes(player);
    push(player);
    player.skip();
    player.sounds();
    player.wait(1s);
    push(player);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
