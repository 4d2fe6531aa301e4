/*
 * Drags six items to one spot in the order of their numbers. The tests check that a wrong order is
 * judged only at the sixth item, that a new try can follow, and that a skip works while the items
 * return.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void offer(Player& player, std::initializer_list<int> items) {
    for (int item : items)
        player.drag(player.find("item" + std::to_string(item) + "_65").bounds.center(), {73, 302});
}

}  // namespace

WALKTHROUGH(65) {
    offer(player, {1, 2, 3, 4, 5, 6});
}

TEST(Level65, AWrongOrderIsJudgedAfterTheSixthAndStartsAfresh) {
    Player player(65);
    offer(player, {2, 1, 3, 4, 5});
    EXPECT_THAT(player.sounds(), testing::Each("bookHit"));
    offer(player, {6});
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("bookHit", "fail"));
    EXPECT_EQ(player.find("item6_65").bounds.corner(), (Point{133, 268}));

    walkthrough65(player);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level65, ASkipEndsTheFlightBack) {
    std::string store = R"({"levelInfos": [)";
    // Rooms 1 to 64 are stored as null, which makes the record added below the 65th.
    for (int room = 1; room < 65; ++room)
        store += "null,";
    Player player(65, 1, store + R"({"completed": true, "skipped": true}]})");  // skips at once
    // The reversed order fails, so the skip comes while the items fly back.
    offer(player, {6, 5, 4, 3, 2, 1});
    player.skip();
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("item1_65"));
}

}  // namespace quarnith
