/*
 * Taps the five differences of room 51, and checks that a double tap on each of four scores four
 * hits, not eight, and leaves the doors shut.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(51) {
    for (const char* difference : {"d5_51", "d3_51", "d1_51", "d2_51", "d4_51"})
        player.tapOn(difference);
}

TEST(Level51, ADifferenceCountsOnceAndFourAreNotEnough) {
    Player player(51);
    for (const char* difference : {"d1_51", "d2_51", "d3_51", "d4_51"})
        player.tap(player.find(difference).bounds.center(), 2);
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("bookHit", "bookHit", "bookHit", "bookHit"));
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
