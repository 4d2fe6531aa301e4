/*
 * Slides a panel to both sides, then taps six places below it a set number of times.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(27) {
    player.drag({159, 200}, {60, 200});
    player.drag({74, 200}, {260, 200});
    double x = 74;
    // The taps fall at x 74, 114, 154, 194, 234 and 274, the fourth place getting none.
    for (int taps : {5, 2, 3, 0, 1, 4}) {
        player.tap({x, 291}, taps);
        x += 40;
    }
}

TEST(Level27, ThePanelStaysOnItsRailAndUncoversHalfTheDoorEachWay) {
    Player player(27);
    // The drag also goes 100 down, yet the panel must stay at y 114.
    player.drag({159, 200}, {2, 300});
    Rect panel = player.find("panel27").bounds;
    EXPECT_EQ(panel.corner(), (Point{0, 114}));
    EXPECT_LT(panel.right(), 159);

    player.drag({20, 200}, {318, 100});
    panel = player.find("panel27").bounds;
    EXPECT_EQ(panel.right(), 320);
    EXPECT_GT(panel.x, 159);
}

}  // namespace quarnith
