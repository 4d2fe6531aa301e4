/*
 * Enters a code of sixteen presses on the plaques of room 52. The helper makes the first fifteen,
 * and the caller picks the last: JAR solves the room, PILLAR spoils the entry.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point FEATHER{41, 102};
constexpr Point ANKH{41, 164};
constexpr Point LOTUS{41, 231};
constexpr Point EYE{136, 164};
constexpr Point SCARAB{193, 164};
constexpr Point STAR{272, 102};
constexpr Point JAR{272, 164};
constexpr Point PILLAR{272, 228};

void pressAllButTheLast(Player& player) {
    for (Point plaque : {ANKH, EYE, EYE, SCARAB, STAR, LOTUS, EYE, SCARAB, FEATHER, EYE, SCARAB,
                         STAR, ANKH, EYE, SCARAB})
        player.tap(plaque);
}

}  // namespace

WALKTHROUGH(52) {
    pressAllButTheLast(player);
    player.tap(JAR);
}

TEST(Level52, AfterAWrongPressTheWholeCodeIsNeededAgain) {
    Player player(52);
    pressAllButTheLast(player);
    player.tap(PILLAR);
    // JAR is the right last press, but after PILLAR it comes seventeenth and must not open
    // anything.
    player.tap(JAR);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    pressAllButTheLast(player);
    player.tap(JAR);
    player.wait(250ms);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level52, ASpentTouchSquareDoesNotBarTheArrowUnderIt) {
    Player player(52);
    walkthrough52(player);
    player.wait(1s);
    // Reading the sounds also empties the list, so only the arrow's own sound is left to compare.
    player.sounds();
    player.tap({180, 175});
    EXPECT_THAT(player.sounds(), ElementsAre("arrowClicked"));
}

}  // namespace quarnith
