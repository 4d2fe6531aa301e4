/*
 * Shakes a statue off a grid of nine buttons, then taps each button as often as its colour needs.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(18) {
    player.shake();
    player.wait(400ms);
    // Laid out as on screen; a button with 0 is right from the start.
    const int taps[3][3] = {{2, 3, 0}, {3, 0, 1}, {1, 2, 3}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            player.tap({134.0 + 33 * column, 179.0 + 42 * row}, taps[row][column]);
    }
}

TEST(Level18, TheStatueShieldsEveryButtonUntilAShake) {
    Player player(18);
    // A steady reading, even held for a second, is no shake.
    player.accel(0, 1, 0);
    player.wait(1s);
    for (const SceneObject& button : player.findAll("blueItem18"))
        player.tap(button.bounds.center());
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.shake();
    player.wait(400ms);
    // One tap turns the first button yellow, which shows that the statue is out of the way.
    player.tap({134, 179});
    EXPECT_TRUE(player.sees("yellowItem18"));
}

}  // namespace quarnith
