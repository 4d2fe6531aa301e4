/*
 * Drags four flowers into the hollows of a row, which must read yellow, blue, red, orange from
 * left to right. The order in which they are brought is free.
 */
#include "support/Walkthrough.h"

namespace quarnith {

namespace {

constexpr const char* YELLOW = "item10_1";
constexpr const char* BLUE = "item10_2";
constexpr const char* RED = "item10_3";
constexpr const char* ORANGE = "item10_4";
constexpr Point HOLLOWS[]{{71, 105}, {130, 105}, {187, 105}, {245, 105}};

void carry(Player& player, const char* flower, Point to) {
    // The pause lets the flower moved before come to rest, so that its place is read correctly.
    player.wait(400ms);
    player.drag(player.find(flower).bounds.center(), to);
}

}  // namespace

WALKTHROUGH(12) {
    carry(player, RED, HOLLOWS[2]);
    carry(player, BLUE, HOLLOWS[1]);
    carry(player, YELLOW, HOLLOWS[0]);
    carry(player, ORANGE, HOLLOWS[3]);
}

TEST(Level12, AWrongRowOrAFlowerTakenOutAgainKeepsTheDoorShut) {
    Player player(12);
    carry(player, YELLOW, HOLLOWS[0]);
    carry(player, BLUE, HOLLOWS[1]);
    carry(player, ORANGE, HOLLOWS[2]);
    carry(player, RED, HOLLOWS[3]);
    EXPECT_FALSE(player.doorsOpened());

    // Yellow leaves the row for good, while red only steps aside so that hollow 3 is clear for
    // orange. Three flowers are then right and hollow 0 is empty, which must not be enough.
    carry(player, YELLOW, {40, 300});
    carry(player, RED, {160, 300});
    carry(player, ORANGE, HOLLOWS[3]);
    carry(player, RED, HOLLOWS[2]);
    EXPECT_FALSE(player.doorsOpened());

    carry(player, YELLOW, HOLLOWS[0]);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
