/*
 * Tilts the phone in four directions, and finds one skull in each by tapping it.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(38) {
    player.accel(1, 0, 0);
    player.tap({63, 193});
    player.accel(-1, 0, 0);
    player.tap({255, 197});
    player.accel(0, -1, 0);
    player.tap({161, 90});
    player.accel(0, 1, 0);
    player.tap({159, 318});
}

TEST(Level38, ASkullIsFoundOnlyInItsTurnAndWithThePhoneTurnedFarEnough) {
    Player player(38);
    player.accel(-1, 0, 0);
    player.tap({255, 197});
    player.tap({63, 193});
    // A tilt of 0.9 is not enough while 0.91 is, whatever the other axis reads.
    player.accel(0.9, 0.4, 0);
    player.tap({63, 193});
    EXPECT_FALSE(player.sees("item38"));

    player.accel(0.91, 0.4, 0);
    // The second tap gives no second knock, as the skull is already found.
    player.tap({63, 193}, 2);
    EXPECT_TRUE(player.sees("item38"));
    EXPECT_THAT(player.sounds(), ElementsAre("knock"));
}

}  // namespace quarnith
