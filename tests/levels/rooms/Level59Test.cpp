/*
 * Turns the dials of room 59 by tapping, and checks from the texts on screen that one tap moves a
 * whole group.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(59) {
    player.tap({22, 74}, 7);
    player.tap({35, 277}, 6);
    player.tap({250, 228});
}

TEST(Level59, TheDialsOfAGroupTurnTogetherAndComeRoundAfterNine) {
    Player player(59);
    const auto digits = [&] {
        std::string shown;
        for (const std::string& text : player.texts())
            shown += text;
        return shown.substr(0, 7);
    };
    player.tap({22, 74}, 3);
    player.tap({245, 60});
    player.tap({292, 238}, 2);
    player.tap({297, 62}, 9);
    EXPECT_EQ(digits(), "4249492");

    // The 4s go on to 5 and the 9s wrap to 0, while the 2s stay.
    player.tap({250, 228});
    player.tap({264, 177});
    EXPECT_EQ(digits(), "5250502");
}

}  // namespace quarnith
