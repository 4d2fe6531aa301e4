/*
 * Types the code 1, 4, 1, 1, whose clue shows while the phone is held upside down.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point ONE{124, 122};
constexpr Point FOUR{124, 161};

}  // namespace

WALKTHROUGH(49) {
    player.accel(0, -1, 0);
    for (Point key : {ONE, FOUR, ONE, ONE})
        player.tap(key);
}

TEST(Level49, TheClueShowsOnlyUpsideDownUntilTheCodeIsTyped) {
    Player player(49);
    player.accel(0, -0.91, 0);
    EXPECT_TRUE(player.sees("item1_49") && player.sees("item2_49"));
    // The limit itself is not enough: -0.91 shows the clue and -0.9 hides it.
    player.accel(0, -0.9, 0);
    EXPECT_FALSE(player.sees("item1_49") || player.sees("item2_49"));

    for (Point key : {ONE, ONE, FOUR, ONE})  // the code backwards
        player.tap(key);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // One more 1 makes the last four keys 1, 4, 1, 1, which is the code.
    player.tap(ONE);
    player.accel(0, 1, 0);
    player.wait(250ms);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_TRUE(player.sees("item1_49") && player.sees("item2_49"));
}

}  // namespace quarnith
