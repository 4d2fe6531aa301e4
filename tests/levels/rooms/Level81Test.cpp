/*
 * Opens room 81 by tapping a stud while the phone is held upside down.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point STUD{55, 167};

void breakPlanks(Player& player) {
    player.tap({284, 150});
    player.selectSlot(0);
    player.tap({161, 176});
    // The gears turn during this wait; the last test needs it for an angle other than 0.
    player.wait(500ms);
}

}  // namespace

WALKTHROUGH(81) {
    breakPlanks(player);
    player.accel(0, -1, 0);
    player.tap(STUD);
}

TEST(Level81, TheStudWantsThePhoneUpsideDownAndNothingElse) {
    Player player(81);
    // The limit lies between -0.95 and -0.96. The planks stay whole here, as the stud does not
    // depend on them.
    player.accel(0, -0.95, 0);
    player.tap(STUD);
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.accel(0, -0.96, 0);
    player.tap(STUD);
    player.wait(400ms);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level81, FreedGearsTurnAgainstEachOtherUntilThePhoneIsUpsideDown) {
    Player player(81);
    breakPlanks(player);
    player.accel(0, -1, 0);
    // Read once the phone is upside down, so the same angle 200 ms later shows that the gears
    // stand still.
    const double angle = player.find("gear81").rotation;
    player.wait(200ms);
    EXPECT_NE(angle, 0);
    EXPECT_EQ(player.find("gear81", 0).rotation, angle);
    EXPECT_NEAR(player.find("gear81", 1).rotation, -angle, 1e-6);

    player.tap(STUD);
    EXPECT_FALSE(player.sees("wood81"));
}

}  // namespace quarnith
