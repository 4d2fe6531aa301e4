/*
 * Catches flying parts in the order 1, 2, 3 to complete a picture. The parts move and overlap, so
 * the helper runs the game until a tap is sure to hit the wanted one, then taps at the point it
 * found.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Waits until a copy of the part flies clear of the other copies and the toolbar, and taps it.
void catchPart(Player& player, int part) {
    const std::string picture = "part" + std::to_string(part) + "_42";
    Point at;
    const auto fliesClear = [&] {
        std::vector<SceneObject> flying;
        for (const SceneObject& object : player.scene().objects) {
            // Parts from x 240 on are left out, which keeps the toolbar from counting.
            if (object.picture.starts_with("part") && object.bounds.x < 240)
                flying.push_back(object);
        }
        for (const SceneObject& copy : flying) {
            at = copy.bounds.center();
            const auto covers = [&](const SceneObject& other) { return other.bounds.contains(at); };
            // A count of one means that just the copy itself covers its centre, so no other part
            // can take the tap.
            if (copy.picture == picture && Rect{20, 60, 200, 295}.contains(at) &&
                std::count_if(flying.begin(), flying.end(), covers) == 1)
                return true;
        }
        return false;
    };
    player.waitUntil(fliesClear, 120s);
    player.tap(at);
}

}  // namespace

WALKTHROUGH(42) {
    for (const int part : {1, 2, 3})
        catchPart(player, part);
}

TEST(Level42, AWrongCatchClearsThePictureAndTheOrderStartsAgain) {
    Player player(42);
    // The third catch should be part 3, so this one fails and clears both parts caught before.
    for (const int part : {1, 2, 1})
        catchPart(player, part);
    EXPECT_EQ(player.find("part1_42").alpha, 0);
    EXPECT_EQ(player.find("part2_42").alpha, 0);

    // Part 3 fails again because the order is back at its start, and part 1 then counts.
    for (const int part : {3, 1})
        catchPart(player, part);
    EXPECT_THAT(player.sounds(),
                ElementsAre("sharpTick", "sharpTick", "fail", "fail", "sharpTick"));
    EXPECT_EQ(player.find("part1_42").alpha, 1);
}

}  // namespace quarnith
