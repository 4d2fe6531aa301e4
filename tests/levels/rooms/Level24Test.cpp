/*
 * Plays a room solved with two tools in turn: the first clears the spiders, and the knife that
 * appears afterwards cuts the web.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point SANDAL{222, 320};
constexpr Point SPIDERS[]{{23, 340}, {154, 226}, {137, 340}, {272, 132}};
constexpr Point KNIFE{48, 241};
constexpr Point WEB{159, 182};

}  // namespace

WALKTHROUGH(24) {
    player.tap(SANDAL);
    player.selectSlot(0);
    for (Point spider : SPIDERS)
        player.tap(spider);
    player.tap(KNIFE);
    player.selectSlot(1);
    player.tap(WEB, 3);
}

TEST(Level24, EachToolDoesOnlyItsOwnWorkAndEachSpiderCountsOnce) {
    Player player(24);
    player.tap(SPIDERS[0]);
    player.tap(SANDAL);
    player.selectSlot(0);
    player.tap(WEB, 3);
    // Four hits on one spider equal the number of spiders, so counting hits instead of spiders
    // would already show the knife.
    player.tap(SPIDERS[0], 4);
    EXPECT_THAT(player.sounds(), ElementsAre("itemTaken", "btnClick", "bookClose"));
    EXPECT_FALSE(player.sees("knife24"));

    for (Point spider : SPIDERS)
        player.tap(spider);
    player.tap(KNIFE);
    player.selectSlot(1);
    // The walkthrough needs three cuts, so after two the doors must still be shut.
    player.tap(WEB, 2);
    player.wait(1s);
    EXPECT_EQ(player.find("top24").bounds.y, 187);
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
