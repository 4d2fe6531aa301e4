/*
 * Sorts scrolls of four colours into four slots. postPair() drags the two scrolls of one colour,
 * and postAll() calls it once for each colour. Its default slots are the right sorting, and
 * swapping the green and blue ones gives the wrong one.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point UPPER_LEFT{46, 130}, UPPER_RIGHT{275, 130};
constexpr Point LOWER_LEFT{46, 240}, LOWER_RIGHT{275, 240};

Point centerOf(Player& player, const std::string& scroll, int nth = 0) {
    return player.find(scroll, nth).bounds.center();
}

// With two fingers, so that both scrolls are in the air at once.
void postPair(Player& player, const std::string& scroll, Point slot) {
    // Both centers are read before a finger goes down, so they are the places where the scrolls
    // rest.
    const std::array starts{centerOf(player, scroll, 0), centerOf(player, scroll, 1)};
    for (int finger : {0, 1})
        player.down(starts[finger], finger);
    player.wait(150ms);
    for (int finger : {0, 1}) {
        player.move(slot, finger);
        player.up(finger);
        player.tick();
    }
}

void postAll(Player& player, Point greenSlot = LOWER_RIGHT, Point blueSlot = LOWER_LEFT) {
    postPair(player, "yellow8", UPPER_LEFT);
    postPair(player, "red8", UPPER_RIGHT);
    postPair(player, "green8", greenSlot);
    postPair(player, "blue8", blueSlot);
}

}  // namespace

WALKTHROUGH(8) {
    postAll(player);
}

TEST(Level8, AWrongSortingComesBackAndTheRightOneOpensTheDoorOnce) {
    Player player(8);
    const Point start = centerOf(player, "red8");
    postAll(player, LOWER_LEFT, LOWER_RIGHT);
    player.wait(500ms);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_EQ(centerOf(player, "red8"), start);

    postAll(player);
    // Empties the list of sounds, so that what follows holds the completion alone and would show a
    // second one.
    player.sounds();
    player.wait(500ms);
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
}

TEST(Level8, ASkipWhileTheScrollsFlyBackLeavesThemLying) {
    // The list begins with room 1, so seven nulls come before the entry for room 8.
    Player player(8, 1, R"({"levelInfos": [null, null, null, null, null, null, null,
                                           {"completed": true, "skipped": true}]})");
    postAll(player, LOWER_LEFT, LOWER_RIGHT);
    // The scrolls are back after 500 ms, so this stops in mid-flight.
    player.wait(250ms);
    player.skip();
    player.wait(1s);
    player.sounds();
    postPair(player, "red8", UPPER_RIGHT);
    EXPECT_THAT(player.sounds(), IsEmpty());
}

}  // namespace quarnith
