/*
 * Taps each of nine tiles until it shows its own number.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(98) {
    for (int tile = 0; tile < 9; ++tile) {
        // Tile 5 is in column 2 and row 1, at 203, 185.
        const Point center{127.0 + 38 * (tile % 3), 134.0 + 51 * (tile / 3)};
        const auto showsItsNumber = [&] {
            for (const SceneObject& object :
                 player.findAll("itrm" + std::to_string(tile + 1) + "_98")) {
                // Ties the picture to this tile, as the name alone does not say where it stands.
                if (object.bounds.contains(center))
                    return true;
            }
            return false;
        };
        for (int taps = 0; !showsItsNumber(); ++taps) {
            if (taps == 3)
                throw Player::Stuck("a tile never shows its number");
            player.tap(center);
        }
    }
}

TEST(Level98, TheShortestWayIsSixteenTapsAndLaterOnesDoNothing) {
    Player player(98);
    walkthrough98(player);
    player.tap({127, 134});
    // The walkthrough makes all sixteen clicks, so the tap after it was silent.
    EXPECT_EQ(player.sounds(), std::vector<std::string>(16, "btnClick"));
}

}  // namespace quarnith
