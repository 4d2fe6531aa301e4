/*
 * Holds five flies with five fingers and lifts them almost together.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void holdFlies(Player& player) {
    // Finger and fly share an index, and letGo() relies on fingers 0 to 4 being down.
    for (int finger = 0; finger < 5; ++finger)
        player.down(player.find("fly82", finger).bounds.center(), finger);
}

// The last finger comes off this long after the others.
void letGo(Player& player, Milliseconds lag) {
    for (int finger = 0; finger < 4; ++finger)
        player.up(finger);
    player.wait(lag);
    player.up(4);
}

}  // namespace

WALKTHROUGH(82) {
    player.wait(3s);
    holdFlies(player);
    player.wait(500ms);
    letGo(player, 100ms);
}

TEST(Level82, TheFingersHaveToLiftInLessThan300Milliseconds) {
    Player player(82);
    holdFlies(player);
    // A lag of exactly 300 ms is already too long, while 280 ms passes. Each of the five touches
    // still gives a vibration.
    letGo(player, 300ms);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_EQ(player.platform().vibrations.size(), 5u);

    holdFlies(player);
    letGo(player, 280ms);
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
}

TEST(Level82, QuickTapsOneAfterAnotherDoNothing) {
    Player player(82);
    // Each tap lifts before the next begins, so the five are never held at once.
    for (const SceneObject& fly : player.findAll("fly82"))
        player.tap(fly.bounds.center());
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
