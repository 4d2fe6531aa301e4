/*
 * Pries out two screws with a screwdriver and sets one in each bracket.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point LEFT_BRACKET{77, 192};
constexpr Point RIGHT_BRACKET{246, 192};

void pryBothScrews(Player& player) {
    player.tapOn("item33_2");
    player.selectSlot(0);
    player.tap({130, 205});
    player.tap({189, 205});
}

}  // namespace

WALKTHROUGH(33) {
    pryBothScrews(player);
    player.selectSlot(1);
    player.tap(RIGHT_BRACKET);
    // Setting a screw uses up the selection, so the slot is selected again for the second one.
    player.selectSlot(1);
    player.tap(LEFT_BRACKET);
}

TEST(Level33, ScrewsNeedTheScrewdriverAndABracketTakesOneScrewOnly) {
    Player player(33);
    player.tap({130, 205});
    EXPECT_THAT(player.sounds(), IsEmpty());

    pryBothScrews(player);
    player.sounds();
    // The screwdriver is still selected here, and must do nothing to a bracket.
    player.tap(LEFT_BRACKET);
    for (int screw = 0; screw < 2; ++screw) {
        player.selectSlot(1);
        player.tap(LEFT_BRACKET);
    }
    player.wait(1s);
    // The first screw gives a click and a use, the second just the click, since the bracket is
    // full.
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "itemUsed", "btnClick"));
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
