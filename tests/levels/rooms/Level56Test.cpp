/*
 * Taps four parts of an emblem to solve room 56, and checks patterns that must not open it.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point OUTER_LEFT{92, 180}, MIDDLE_LEFT{114, 180}, EYE{136, 180}, IRIS{161, 180};
constexpr Point MIDDLE_RIGHT{208, 180}, OUTER_RIGHT{229, 180};

}  // namespace

WALKTHROUGH(56) {
    for (Point part : {OUTER_LEFT, IRIS, EYE, MIDDLE_RIGHT})
        player.tap(part);
}

TEST(Level56, NeitherTheMirroredPatternNorTheWholeEmblemOpens) {
    Player player(56);
    // The first four taps make the mirror image, and the last two complete the emblem.
    for (Point part : {OUTER_RIGHT, MIDDLE_LEFT, EYE, IRIS, OUTER_LEFT, MIDDLE_RIGHT})
        player.tap(part);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // A second tap takes a part out again, which leaves the walkthrough's four.
    player.tap(OUTER_RIGHT);
    player.tap(MIDDLE_LEFT);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
