/*
 * Fills gauges by tapping valves on two sides, with a tap that switches between them.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point TAP{160, 294};
constexpr Point VALVES[] = {{26, 79}, {268, 96}, {63, 116}, {298, 144}, {245, 179}};

double leftGauge(Player& player) {
    for (const SceneObject& object : player.scene().objects) {
        // The gauge is known by its left edge and foot, which stay put while its height changes.
        if (object.bounds.x == 36.5 && object.bounds.bottom() == 307)
            return object.bounds.height;
    }
    throw Player::Stuck("no gauge stands in the left tube");
}

}  // namespace

WALKTHROUGH(97) {
    player.tap(VALVES[0], 4);
    player.tap(TAP);
    player.tap(VALVES[1]);
    player.tap(TAP);
    player.tap(VALVES[2], 2);
    player.tap(TAP);
    player.tap(VALVES[3], 3);
    player.tap(VALVES[4], 6);
}

TEST(Level97, TheDrySideIsDeadAndAWrongValveDrainsTheGauges) {
    Player player(97);
    player.tap(VALVES[0], 4);
    player.sounds();
    player.tap(VALVES[4]);
    // Two taps switch over and back, so the left side is live again below.
    player.tap(TAP, 2);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_EQ(leftGauge(player), 106);

    // A fifth turn is one too many and drains 106 to 1. The walkthrough then starts from nothing:
    // four turns give 106, two more 159.
    player.tap(VALVES[0]);
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "fail"));
    EXPECT_EQ(leftGauge(player), 1);
    walkthrough97(player);
    EXPECT_EQ(leftGauge(player), 159);
    EXPECT_EQ(player.sounds().back(), "levelCompleted");
}

}  // namespace quarnith
