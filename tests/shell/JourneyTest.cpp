// The chapters played through in one go, as a player would.

#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Returns the rooms after which a prompt came.
std::vector<int> playRooms(Player& player, int first, int last) {
    std::vector<int> prompts;
    for (int room = first; room <= last; ++room) {
        // The walkthrough is looked up by the loop's room number, so the scene must already show
        // that room; `leave` returns as soon as the room number changes.
        EXPECT_EQ(player.scene().room, room) << "the loading screen, or the wrong room";
        player.wait(350ms);
        walkthroughs().at(room)(player);
        player.leave();
        if (player.scene().state == "empty") {
            prompts.push_back(room);
            EXPECT_TRUE(player.seesText(room == 40 ? "more levels coming soon" : "Rate our game"));
            player.wait(400ms);
            player.tapOn("popupBtnMaybeLater");
            // The next pass expects a room at once, and the last one expects home, so the prompt's
            // state has to be gone before the loop goes on.
            player.waitUntil([&] { return player.scene().state != "empty"; });
        }
    }
    EXPECT_EQ(player.scene().state, "home");
    return prompts;
}

TEST(Journey, FromAFreshStoreToTheTreasury) {
    Player player({.released = 40});
    for (const char* picture :
         {"playBtn", "storyPopup", "closePopupBtn", "levelSelectBtnBg", "popupBtnOk"})
        player.press(picture);
    EXPECT_THAT(playRooms(player, 1, 40), ElementsAre(10, 20, 30, 40));
    EXPECT_EQ(player.coins(), 3900);
    // Finishing room 40 must not make the game ask for room 41, which is not released here.
    EXPECT_THAT(player.platform().requests,
                testing::Each(testing::Not(testing::HasSubstr("/41/"))));
}

TEST(Journey, FromTheTreasuryToDaylight) {
    Player player({.released = 100});
    player.game().openRoom(41);
    EXPECT_THAT(playRooms(player, 41, 100), ElementsAre(50, 60, 70, 80, 90, 100));
    // Sixty rooms at 100 coins each.
    EXPECT_EQ(player.coins(), 6000);
}

}  // namespace
}  // namespace quarnith
