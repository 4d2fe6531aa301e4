/*
 * Touches light creatures or darken them again, and the door opens when exactly 1, 2, 4 and 6 are
 * lit.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void touch(Player& player, std::initializer_list<int> creatures) {
    for (int creature : creatures)
        player.tapOn("item19_" + std::to_string(creature));
}

}  // namespace

WALKTHROUGH(19) {
    touch(player, {2, 1, 4, 6});
}

TEST(Level19, AFifthCreatureKeepsTheDoorShutUntilItIsDarkened) {
    Player player(19);
    // Creature 3 is one too many. The other four come in a different order from the walkthrough,
    // so order does not matter.
    touch(player, {3, 6, 4, 2, 1});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    touch(player, {3});
    player.wait(400ms);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("hint19"));
    EXPECT_FALSE(player.sees("item19_1"));
}

}  // namespace quarnith
