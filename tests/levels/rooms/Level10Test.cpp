/*
 * Hits a spider that comes and goes with a sandal from the inventory; the third hit opens the
 * doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void takeSandal(Player& player) {
    player.tapOn("slippers10");
    player.selectSlot(0);
    player.wait(1s);  // in flight it could cover the spider
}

void tapSpider(Player& player) {
    // The spider is not always on screen, and tapping it needs a picture to aim at.
    player.waitUntil([&] { return player.sees("spider10"); });
    player.tapOn("spider10");
}

}  // namespace

WALKTHROUGH(10) {
    takeSandal(player);
    for (int hit = 0; hit < 3; ++hit)
        tapSpider(player);
}

TEST(Level10, OnlyTheSandalHitsAndAMissedSpiderCostsNothing) {
    Player player(10);
    // A tap without the sandal leaves the spider where it is.
    tapSpider(player);
    EXPECT_TRUE(player.sees("spider10"));

    takeSandal(player);
    tapSpider(player);
    EXPECT_FALSE(player.sees("spider10"));
    // Time passes here without a hit. The first hit still counts afterwards, so the next one is
    // the second and the one after it opens the doors.
    player.wait(7s);
    tapSpider(player);
    EXPECT_FALSE(player.doorsOpened());
    tapSpider(player);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_FALSE(player.sees("slippers10"));
}

}  // namespace quarnith
