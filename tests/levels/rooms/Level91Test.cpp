/*
 * Sets four dials by taps and measures how far the matching ornaments turn.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(91) {
    player.tap({58, 319}, 3);
    player.tap({121, 305}, 1);
    player.tap({185, 300}, 5);
    player.tap({270, 300}, 7);
}

TEST(Level91, EachOrnamentTurnsBackAfterAsManyTurnsAsItsDialNeeds) {
    const std::map<std::string, int> turns{
        {"item1_91", 3}, {"item2_91", 1}, {"item3_91", 7}, {"item4_91", 5}};
    for (const auto& [ornament, expected] : turns) {
        // Each ornament gets a fresh room, since the wait would run past the turning points of
        // others.
        Player player(91);
        const auto step = [&player, name = ornament] {
            const double before = player.find(name).rotation;
            player.tick();
            // The remainder keeps a step across the full circle small: from 359 to 1 is 2, not
            // -358.
            return std::remainder(player.find(name).rotation - before, 360);
        };
        // A turn takes a second, so this stops 900 ms before the ornament turns back.
        player.wait(Milliseconds(expected * 1000 - 900));
        for (int tick = 0; tick < 60 && step() > 0;)
            ++tick;
        double swept = 0;
        for (double angle = step(); angle < 0; angle = step())
            swept -= angle;
        EXPECT_NEAR(swept / 360, expected, 0.1) << ornament;
    }
}

}  // namespace quarnith
