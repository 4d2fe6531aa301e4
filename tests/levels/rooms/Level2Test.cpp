/*
 * Slides a flower aside to tap the stud beneath; a drag straight down must leave it covered.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(2) {
    player.drag({66, 173}, {20, 173});
    player.tap({66, 173});
}

TEST(Level2, TheFlowerCoversTheStudAndOnlySlidesSideways) {
    Player player(2);
    player.drag({66, 173}, {66, 300});
    player.tap({66, 173});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
