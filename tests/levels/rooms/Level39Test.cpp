/*
 * Cuts vines with a knife seven times, then knocks a rhythm of eight on two pots to open the
 * doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point KNIFE{110, 314}, VINES{160, 110}, TALL{60, 280}, SQUAT{260, 280};

void knockRhythm(Player& player) {
    for (const Point pot : {TALL, TALL, SQUAT, TALL, TALL, SQUAT, SQUAT, SQUAT})
        player.tap(pot);
}

}  // namespace

WALKTHROUGH(39) {
    player.tap(KNIFE);
    player.selectSlot(0);
    player.tap(VINES, 7);
    knockRhythm(player);
}

TEST(Level39, ThePotsAreDeadUntilTheSeventhCutWithTheKnife) {
    Player player(39);
    player.tap(KNIFE);
    // The knife is in the inventory but not selected, so these cuts do nothing.
    player.tap(VINES, 7);
    EXPECT_EQ(player.find("net39").alpha, 1);

    player.selectSlot(0);
    player.tap(VINES, 6);
    player.sounds();
    knockRhythm(player);
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.tap(VINES);
    // With this knock, three tall ones come before the first squat one, so the rhythm must be
    // found in the latest knocks, not counted from the first.
    player.tap(TALL);  // a stray knock does no harm
    knockRhythm(player);
    player.wait(300ms);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
