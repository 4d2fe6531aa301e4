/*
 * Places three pedestals, shakes the phone so that the cups come down, then carries the cups onto
 * the pedestals. The cups cannot be moved before the fall, which needs every pedestal in its own
 * place.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void carry(Player& player, const std::string& picture, Point centre) {
    player.drag(player.find(picture).bounds.center(), centre);
}

void placePedestals(Player& player) {
    carry(player, "p1_47", {154, 311});
    carry(player, "p3_47", {234, 326});
    carry(player, "p2_47", {78, 326});
}

}  // namespace

WALKTHROUGH(47) {
    placePedestals(player);
    player.shake();
    // The cups have to finish falling before they can be carried.
    player.wait(800ms);
    carry(player, "cup1_47", {159, 239});
    carry(player, "cup2_47", {78, 258});
    carry(player, "cup3_47", {235, 259});
}

TEST(Level47, TheCupsStayUpUntilEveryPedestalIsOnItsOwnPlace) {
    Player player(47);
    carry(player, "p1_47", {154, 311});
    // Pedestals 2 and 3 are swapped here; they still settle with a sound, but shaking must not
    // bring the cups down.
    carry(player, "p2_47", {234, 326});
    carry(player, "p3_47", {78, 326});
    player.shake(3);
    carry(player, "cup1_47", {159, 239});
    player.wait(1s);
    EXPECT_THAT(player.sounds(), ElementsAre("mailbox", "mailbox", "mailbox"));
    EXPECT_EQ(player.find("cup1_47").bounds.y, 77);
}

TEST(Level47, ASkipDuringTheFallLeavesTheCupsOnTheirPedestals) {
    Player player(47, 1, R"({"usersCoins": 5000})");
    placePedestals(player);
    // The popup is opened before the shake, so that confirming the skip comes while the cups are
    // still falling.
    player.press("skipBtn");
    player.shake();
    player.tapOn("popupBtnSkip");
    player.wait(2s);
    EXPECT_EQ(player.find("cup1_47").bounds.corner(), (Point{135, 195}));
}

}  // namespace quarnith
