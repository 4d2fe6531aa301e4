/*
 * Enters a code of nine taps on three stones, takes the key that appears and opens the doors with
 * it.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point SUN{61, 286}, MOON{157, 289}, STAR{247, 288};  // a lifted stone is hit here too

void enterCode(Player& player) {
    for (const Point stone : {SUN, STAR, SUN, MOON, STAR, MOON, STAR, MOON, SUN})
        player.tap(stone);
}

}  // namespace

WALKTHROUGH(89) {
    enterCode(player);
    player.tap({82, 318});
    player.selectSlot(0);
    player.tap({155, 152});
}

TEST(Level89, TheKeyShowsAfterAFalseStartAndCanBeTakenFromUnderTheLyingStone) {
    Player player(89);
    // This extra SUN comes before the code's own, and the code must still be recognised.
    player.tap(SUN);
    EXPECT_FALSE(player.sees("key89"));
    enterCode(player);
    EXPECT_EQ(player.find("rock1_89").bounds.y, 253);
    // The key is hit at another point than in the walkthrough, while the stone lies at 253.
    player.tap({103, 318});
    player.wait(1s);

    player.tap({200, 152});
    EXPECT_FALSE(player.doorsOpened()) << "the key is not selected";
    player.selectSlot(0);
    player.tap({200, 152});
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("key89"));
}

}  // namespace quarnith
