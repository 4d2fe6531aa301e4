/*
 * Plays a 4 by 4 board on which a horse moves as a knight does in chess, and a landing turns a
 * cell grey or clears it again. The solution leaves all sixteen cells grey.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The cells are numbered from 1, in reading order.
void tapCells(Player& player, std::initializer_list<int> cells) {
    for (int cell : cells) {
        // Cell 7 gives row 1 and column 2, hence the point (181, 153).
        const int row = (cell - 1) / 4, column = (cell - 1) % 4;
        player.tap({97.0 + 42 * column, 111.0 + 42 * row});
    }
}

int greyCells(Player& player) {
    // Grey cells are known by their exact size and alpha, not by a picture name.
    int count = 0;
    for (const SceneObject& object : player.scene().objects)
        count += object.bounds.width == 42 && object.alpha == 0.85;
    return count;
}

}  // namespace

WALKTHROUGH(100) {
    // Cells 6 and 7 are landed on three times and the others once, so each count is odd.
    tapCells(player, {7, 1, 7, 9, 2, 8, 10, 3, 5, 11, 4, 6, 13, 6, 15, 6, 12, 14, 7, 16});
}

TEST(Level100, OnlyKnightsMovesCountAndASecondLandingClearsACell) {
    Player player(100);
    // None of these is a legal first move, so all stay silent.
    tapCells(player, {1, 2, 3, 6, 8, 11, 16});
    EXPECT_THAT(player.sounds(), IsEmpty());
    tapCells(player, {7, 1});
    EXPECT_EQ(greyCells(player), 2);
    tapCells(player, {7});
    EXPECT_EQ(greyCells(player), 1);
    EXPECT_TRUE(Rect({160, 132, 42, 42}).contains(player.find("horse100").bounds.center()));
}

TEST(Level100, TheLastDoorLeadsHome) {
    Player player(100);
    walkthrough100(player);
    player.leave();
    EXPECT_EQ(player.scene().state, "home");
}

}  // namespace quarnith
