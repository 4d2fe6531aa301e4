/*
 * Taps six symbols in the order of a cycle, which the walkthrough reads off the door as it
 * changes.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Position decides, because the picture alone does not tell the symbol on the door from another
// object; the result is empty when none is there.
std::string symbolOnDoor(Player& player) {
    for (const SceneObject& object : player.scene().objects) {
        if (object.picture.starts_with("item31_") && object.bounds.center().isNear({160, 185}, 1))
            return object.picture;
    }
    return "";
}

void tapSymbols(Player& player, std::initializer_list<int> pictures) {
    for (int picture : pictures)
        player.tapOn("item31_" + std::to_string(picture));
}

}  // namespace

WALKTHROUGH(31) {
    for (int i = 0; i < 6; ++i) {
        player.tick(90);
        player.tapOn(symbolOnDoor(player));
    }
}

TEST(Level31, TheCycleMayBeEnteredAnywhereButNotBackwards) {
    Player player(31);
    // The cycle runs 5, 1, 2, 3, 6, 4, so the first six taps follow it backwards.
    tapSymbols(player, {2, 1, 5, 4, 6, 3, 3, 3, 3, 3, 3});
    tapSymbols(player, {5, 1, 2, 3, 6});
    EXPECT_EQ(player.sounds().size(), 16u);
    tapSymbols(player, {4});
    player.wait(3s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(symbolOnDoor(player), "");
}

}  // namespace quarnith
