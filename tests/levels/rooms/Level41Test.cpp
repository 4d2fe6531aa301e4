/*
 * Turns a dial to point at a keyhole and drops the matching key there, for four keys in turn. A
 * tap turns the dial by 45 degrees, and the holes are two taps apart.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point DIAL{161, 178};
constexpr Point UPPER_RIGHT{284, 119};

void dropKey(Player& player, const std::string& key, Point at) {
    player.drag(player.find(key).bounds.center(), at);
}

}  // namespace

WALKTHROUGH(41) {
    player.tap(DIAL);
    dropKey(player, "key4_41", UPPER_RIGHT);
    player.tap(DIAL, 2);
    dropKey(player, "key3_41", {282, 208});
    player.tap(DIAL, 2);
    dropKey(player, "key2_41", {46, 208});
    player.tap(DIAL, 2);
    dropKey(player, "key1_41", {45, 120});
}

TEST(Level41, AKeyIsSetOnlyCloseToItsHoleWhileTheDialPointsThere) {
    Player player(41);
    // The dial has not been turned yet, so even an exact drop is refused.
    dropKey(player, "key4_41", UPPER_RIGHT);
    // Nine taps are 405 degrees, which must read as 45.
    player.tap(DIAL, 9);
    player.wait(400ms);
    EXPECT_NEAR(player.find("circle41").rotation, 45, 1e-6);
    dropKey(player, "key4_41", UPPER_RIGHT + Point{0, 10.5});
    player.wait(200ms);
    EXPECT_THAT(player.sounds(), IsEmpty());

    // An offset of 9.5 on both axes is accepted where 10.5 on one was not, so each axis is
    // measured alone.
    dropKey(player, "key4_41", UPPER_RIGHT + Point{9.5, -9.5});
    player.wait(200ms);
    // A key that is set can no longer be dragged away.
    dropKey(player, "key4_41", {160, 300});
    EXPECT_THAT(player.sounds(), ElementsAre("mailbox"));
    EXPECT_TRUE(player.find("key4_41").bounds.center().isNear(UPPER_RIGHT, 1e-6));
}

}  // namespace quarnith
