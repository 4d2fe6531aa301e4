/*
 * Plays room 76 by tapping a plaque at the moment its number names the lamp to lower.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point PLAQUE{57, 224};

// Takes the text from the scene each time, so a caller that polls sees the number change.
std::string number(Player& player) {
    for (const SceneObject& object : player.scene().objects) {
        if (object.text && object.bounds.contains(PLAQUE))
            return *object.text;
    }
    throw Player::Stuck("the plaque shows no number");
}

void lower(Player& player, int lamp, int times = 1) {
    for (int i = 0; i < times; ++i) {
        // The tap follows the matching read directly, while the number still stands.
        player.waitUntil([&] { return number(player) == std::to_string(lamp); }, 60s);
        player.tap(PLAQUE);
    }
}

}  // namespace

WALKTHROUGH(76) {
    lower(player, 1);
    lower(player, 3);
    lower(player, 4, 2);
}

TEST(Level76, ALampLoweredByMistakeComesBackToTheTopAndTheNumberThenStops) {
    Player player(76);
    // These two mistaken tries leave lamp 2 at y 41; the third, after the walkthrough, brings it
    // back to -9.
    lower(player, 2, 2);
    walkthrough76(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_EQ(player.find("lamp76", 1).bounds.y, 41);

    lower(player, 2);
    for (int second = 0; second < 5; ++second) {
        player.tap(PLAQUE);
        player.wait(1s);
        EXPECT_EQ(number(player), "2");
    }
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(player.find("lamp76", 1).bounds.y, -9);
}

}  // namespace quarnith
