/*
 * Covers the first room: the instructions that pop up once, and the arrow that works only when the
 * door is done.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(1) {
    player.tap({156, 122});
}

TEST(Level1, ExplainsTheGameOnTheFirstVisitOnly) {
    Player player;
    player.game().openRoom(1);
    player.wait(400ms);
    EXPECT_TRUE(player.seesText("Determine the secret"));
    player.press("popupBtnOk");
    EXPECT_FALSE(player.sees("popupBg"));

    // The last store written by the first player becomes the start of the second, as if the game
    // had been restarted.
    Player nextRun({.storeText = player.platform().writes.back()});
    nextRun.game().openRoom(1);
    EXPECT_FALSE(nextRun.sees("popupBg"));
}

TEST(Level1, TheArrowWaitsForTheDoor) {
    Player player(1);
    // The second tap is ignored, so one btnClick is heard.
    player.tap({156, 122}, 2);
    player.wait(900ms);
    // Too early at 900ms, as no arrowClicked follows; 100ms later the same tap works.
    player.tapOn("arrow");
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "levelCompleted"));
    player.wait(100ms);
    player.tapOn("arrow");
    EXPECT_THAT(player.sounds(), ElementsAre("arrowClicked"));
}

}  // namespace quarnith
