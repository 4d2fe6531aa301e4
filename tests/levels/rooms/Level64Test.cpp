/*
 * Sets four dials to solve room 64, and checks that a skip puts them on the solution, where a
 * further tap changes nothing.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(64) {
    player.tap({69, 345}, 2);
    player.tap({124, 345}, 6);
    player.tap({180, 345}, 8);
    player.tap({236, 345}, 4);
}

TEST(Level64, ASkipSetsTheDialsForGood) {
    Player player(64, 1, R"({"usersCoins": 5000})");
    player.tap({69, 345}, 5);
    player.skip();
    player.tap({69, 345});
    std::vector<std::string> dials = player.texts();
    dials.resize(4);
    EXPECT_THAT(dials, ElementsAre("2", "6", "8", "4"));
}

}  // namespace quarnith
