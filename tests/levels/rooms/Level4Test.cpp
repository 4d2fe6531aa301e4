/*
 * Takes a disc, selects it and sets it in the door, which then rises with the disc on it.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(4) {
    player.tap({290, 218});
    player.selectSlot(0);
    player.tap({159, 157});
}

TEST(Level4, TheDiscIsUsedOnlyWhileSelectedAndRidesUpWithTheDoor) {
    Player player(4);
    player.tap({290, 218});
    player.wait(1s);
    player.selectSlot(0);
    // A second selection of the same slot undoes the first, so the tap that follows uses nothing.
    player.selectSlot(0);
    player.tap({159, 157});
    EXPECT_THAT(player.sounds(), ElementsAre("itemTaken", "btnClick", "btnClick"));

    player.selectSlot(0);
    player.tap({159, 157});
    player.wait(700ms);
    EXPECT_FALSE(player.sees("slotOn"));
    EXPECT_LT(player.find("door3").bounds.y, 100);
    // The disc must stay 9 above the door's top edge while both move.
    EXPECT_NEAR(player.find("item3").bounds.y, player.find("door3").bounds.y - 9, 1e-9);
}

}  // namespace quarnith
