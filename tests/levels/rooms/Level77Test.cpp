/*
 * Solves room 77 by tapping a hand round six spots and tapping each spot while the hand points at
 * it.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point HAND{161, 302};

Point spot(int index) {
    return {46.0 + 228 * (index % 2), 111.0 + 60 * (index / 2)};
}

}  // namespace

WALKTHROUGH(77) {
    // Spot 5 needs no tap on the hand first; the next tap on the hand leads to spot 0.
    player.tap(spot(5), 2);
    const int taps[]{5, 3, 0, 4, 1};
    for (int index = 0; index < 5; ++index) {
        player.tap(HAND);
        player.tap(spot(index), taps[index]);
    }
}

TEST(Level77, OnlyTheMarkThatTheHandPointsAtChanges) {
    Player player(77);
    player.tap(HAND, 2);
    for (int index = 0; index < 6; ++index)
        player.tap(spot(index));
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "btnClick", "itemUsed"));
    EXPECT_TRUE(player.sees("hand4_77"));
    EXPECT_TRUE(player.find("mark1_77").bounds.contains(spot(1)));
}

}  // namespace quarnith
