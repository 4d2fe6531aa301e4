/*
 * Enters a path of eight swipes, which lights up while it is right and goes dark after a mistake.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The y axis points down, so UP is negative.
constexpr Point UP{0, -90}, DOWN{0, 90}, LEFT{-90, 0}, RIGHT{90, 0};

void swipe(Player& player, std::initializer_list<Point> offsets) {
    for (Point offset : offsets)
        player.swipe({160, 200}, offset);
}

}  // namespace

WALKTHROUGH(20) {
    swipe(player, {UP, LEFT, DOWN, UP, DOWN, RIGHT, UP, LEFT});
}

TEST(Level20, AWrongSwipeDarkensThePathAndStartsNoNewTry) {
    Player player(20);
    swipe(player, {UP, LEFT});
    EXPECT_TRUE(player.sees("item20"));

    // The third swipe should be DOWN. The wrong UP does not count as the first step of a new try,
    // so the LEFT after it lights nothing.
    swipe(player, {UP, LEFT});
    player.wait(400ms);
    EXPECT_FALSE(player.sees("item20"));

    walkthrough20(player);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
