/*
 * Beats two drums in alternating runs, and checks where an extra beat spoils the rhythm.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The runs take turns, from the right drum.
void drum(Player& player, std::initializer_list<int> runs) {
    bool right = true;
    for (int beats : runs) {
        player.tap({right ? 274.0 : 40.0, 186}, beats);
        right = !right;
    }
}

}  // namespace

WALKTHROUGH(53) {
    drum(player, {6, 5, 5, 2, 1, 5});
}

TEST(Level53, AnExtraBeatSpoilsTheRhythmUnlessItComesFirst) {
    Player player(53);
    drum(player, {6, 6, 5, 2, 1, 5});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // Eight beats for six in the opening run do no harm, whereas six for five in the second run
    // did.
    drum(player, {8, 5, 5, 2, 1, 5});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
