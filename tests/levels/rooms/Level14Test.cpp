/*
 * Chases three scarabs, each of which flies on when it is tapped and is gone after its fourth
 * flight.
 */
#include "support/Walkthrough.h"

namespace quarnith {

namespace {

std::vector<SceneObject> scarabs(Player& player) {
    std::vector<SceneObject> found;
    for (const SceneObject& object : player.scene().objects) {
        if (object.picture.starts_with("bug14_"))
            found.push_back(object);
    }
    // Stops a walkthrough that has lost its way before it can index past the end; random play
    // catches this exception.
    if (found.size() != 3)
        throw Player::Stuck("the scarabs are gone");
    return found;
}

}  // namespace

WALKTHROUGH(14) {
    // hop / 4 picks scarab 0 for the first four taps, then 1, then 2.
    for (int hop = 0; hop < 12; ++hop) {
        player.wait(900ms);
        player.tap(scarabs(player)[hop / 4].bounds.center());
    }
}

TEST(Level14, AScarabFliesHeadFirstAndIgnoresTapsInTheAir) {
    Player player(14);
    for (const double rotation : {-160, -61, 63, -127}) {
        // The second tap falls in mid-flight. Were it to count, the scarab would already be turned
        // for its next flight.
        for (int tap = 0; tap < 2; ++tap) {
            player.tap(scarabs(player)[0].bounds.center());
            player.wait(600ms);
        }
        EXPECT_NEAR(scarabs(player)[0].rotation, rotation, 1);
    }
    player.wait(2s);
    // A scarab that is gone stays in the scene with alpha 0, so the count of three still holds.
    EXPECT_EQ(scarabs(player)[0].alpha, 0);
    EXPECT_FALSE(player.doorsOpened());
}

}  // namespace quarnith
