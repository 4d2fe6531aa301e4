/*
 * Opens the doors with two tap counters, wanted at 2 and 4.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point ANKHS{66, 96};
constexpr Point SCARABS{254, 96};

}  // namespace

WALKTHROUGH(25) {
    player.tap(ANKHS, 2);
    player.tap(SCARABS, 4);
}

TEST(Level25, ACounterThatWentTooFarComesRoundAgain) {
    Player player(25);
    player.tap(ANKHS, 3);
    player.tap(SCARABS, 4);
    // The count reaches 3 + 8 = 11; one more tap makes 12, which is 2 again when ten taps make a
    // round.
    player.tap(ANKHS, 8);
    EXPECT_FALSE(player.doorsOpened());
    player.tap(ANKHS);
    EXPECT_TRUE(player.doorsOpened());

    player.sounds();
    player.tap(SCARABS);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
