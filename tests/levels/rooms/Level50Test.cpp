/*
 * Mixes two of three lamps at a time and submits each mix with a switch, six times in a fixed
 * order. A wrong mix starts the order over, and the lamps are dark again after every submission.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point GREEN{44, 296};
constexpr Point BLUE{160, 296};
constexpr Point RED{274, 296};
constexpr Point SWITCH{275, 181};

void submit(Player& player, std::initializer_list<Point> lamps) {
    for (Point lamp : lamps)
        player.tap(lamp);
    player.tap(SWITCH);
}

void mixAllSix(Player& player) {
    submit(player, {BLUE, RED});
    submit(player, {GREEN, RED});
    submit(player, {GREEN, BLUE});
    submit(player, {BLUE, RED});
    submit(player, {GREEN, BLUE});
    submit(player, {GREEN, RED});
}

}  // namespace

WALKTHROUGH(50) {
    mixAllSix(player);
}

TEST(Level50, AWrongMixStartsTheSequenceAgain) {
    Player player(50);
    submit(player, {BLUE, RED});
    submit(player, {BLUE, RED});  // wrong, and not a new first mix either
    // This would be right as the second mix, but after the failure the first one is due again.
    submit(player, {GREEN, RED});
    submit(player, {GREEN, BLUE, RED});
    // The second tap on green puts it out, which leaves blue and red, the right first mix.
    submit(player, {GREEN, BLUE, RED, GREEN});
    EXPECT_THAT(player.sounds(), ElementsAre("sharpTick", "fail", "fail", "fail", "sharpTick"));
}

TEST(Level50, TheSwitchIsDeadAfterTheSixthMix) {
    Player player(50);
    mixAllSix(player);
    player.sounds();
    player.tap(SWITCH);
    player.wait(400ms);
    // The doors are already on their way, so the extra press may add neither a tick nor a failure.
    EXPECT_THAT(player.sounds(), ElementsAre("levelCompleted"));
}

}  // namespace quarnith
