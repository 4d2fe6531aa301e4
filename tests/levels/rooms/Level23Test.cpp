/*
 * Taps nine plaques in the order in which the door shows their treasures. The door runs through
 * the treasures one at a time and starts over after the ninth, until the room is solved.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// In the order in which the door shows their treasures.
constexpr Point PLAQUES[]{{98, 93},  {287, 242}, {215, 93}, {31, 125}, {31, 242},
                          {155, 93}, {287, 125}, {31, 183}, {287, 183}};

std::vector<int> itemsOnDoor(Player& player) {
    std::vector<int> items;
    // Collects every treasure in sight, so two shown at once would fail the check for a single
    // one.
    for (int item = 1; item <= 9; ++item) {
        if (player.sees("item23_" + std::to_string(item)))
            items.push_back(item);
    }
    return items;
}

}  // namespace

WALKTHROUGH(23) {
    for (Point plaque : PLAQUES)
        player.tap(plaque);
}

TEST(Level23, TheDoorShowsOneTreasureAtATimeUntilItIsSolved) {
    Player player(23);
    EXPECT_THAT(itemsOnDoor(player), IsEmpty());
    player.waitUntil([&] { return player.sees("item23_1"); });
    // Each treasure stays for 40 ticks, and the final 1 checks that the show begins again.
    for (int item : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}) {
        EXPECT_THAT(itemsOnDoor(player), ElementsAre(item));
        player.tick(40);
    }

    walkthrough23(player);
    player.wait(1s);
    // A solved door shows no treasure any more.
    EXPECT_THAT(itemsOnDoor(player), IsEmpty());
}

TEST(Level23, AWrongPlaqueMeansStartingAgain) {
    Player player(23);
    // The 3 breaks a run of eight right plaques. If it were merely skipped, the 9 after it would
    // complete the row and open the doors.
    for (int plaque : {1, 2, 3, 4, 5, 6, 7, 8, 3, 9})
        player.tap(PLAQUES[plaque - 1]);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    walkthrough23(player);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
