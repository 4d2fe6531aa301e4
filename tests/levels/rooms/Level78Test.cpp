/*
 * Opens room 78 with a fixed series of swipes, written as one letter each.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void swipeAll(Player& player, std::string_view directions) {
    const std::map<char, Point> offsets{
        {'L', {-90, 0}}, {'R', {90, 0}}, {'U', {0, -90}}, {'D', {0, 90}}};
    for (const char direction : directions)
        player.swipe({161, 190}, offsets.at(direction));
}

}  // namespace

WALKTHROUGH(78) {
    swipeAll(player, "RURDLRLDURUR");
}

TEST(Level78, AWrongSwipeStartsOverAndIsNotTheFirstOfTheNextTry) {
    Player player(78);
    // The series begins R, U. The second R fails, and the U fails as well, so the failed R was not
    // taken as a new beginning.
    swipeAll(player, "RRU");
    EXPECT_THAT(player.sounds(), ElementsAre("sharpTick", "fail", "fail"));

    walkthrough78(player);
    EXPECT_FALSE(player.sees("correct78"));
    player.wait(300ms);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
