/*
 * A tap lifts the rug, and while it is up the ankh under it can be dragged to the door.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(11) {
    player.tap({159, 320});
    // The rug needs a moment to clear the ankh, or the drag would catch the rug instead.
    player.wait(300ms);
    player.drag({160, 321}, {160, 217});
}

TEST(Level11, TheRugShieldsTheAnkhAndIgnoresTapsUntilItHasLanded) {
    Player player(11);
    // The second round shows that a rug that has landed can be lifted again.
    for (int lift = 0; lift < 2; ++lift) {
        player.drag({160, 321}, {160, 217});
        player.wait(200ms);
        EXPECT_LT(player.find("rug11").bounds.y, 270);
        // This tap meets the rug in the air. It must not hold up the fall, so the rug is back at
        // 285 after 600ms.
        player.tapOn("rug11");
        player.wait(600ms);
        EXPECT_EQ(player.find("rug11").bounds.y, 285);
    }
    EXPECT_EQ(player.find("item11").bounds.y, 303);
}

TEST(Level11, AFlickSnapsTheAnkhInAtItsOwnSizeAndItRidesUpWithTheDoor) {
    Player player(11);
    const double width = player.find("item11").bounds.width;
    player.tap({159, 320});
    player.wait(300ms);
    player.down({160, 321});
    player.tick(2);
    // A single long move with the finger still down is enough; the ankh snaps in before any
    // release.
    player.move({160, 217});
    EXPECT_THAT(player.sounds(), ElementsAre("bookClose"));

    player.wait(700ms);
    EXPECT_EQ(player.find("item11").bounds.width, width);
    EXPECT_LT(player.find("door11").bounds.y, 100);
    EXPECT_NEAR(player.find("item11").bounds.y, player.find("door11").bounds.y + 72, 1e-9);
}

}  // namespace quarnith
