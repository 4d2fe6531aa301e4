/*
 * Takes the game through its screens: home, story, room select, rooms, popups and the way back.
 * Each test starts a Player from a stored state, a number of released rooms or a screen size, and
 * presses buttons by name. The results are read from the scene and from what the platform has
 * recorded, such as writes, requests and opened pages. Rooms are solved with their own
 * walkthroughs where a test has to leave them.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The store of someone who has seen the story, so that playBtn leads straight to the room select.
constexpr const char* RETURNING = R"({"storyShowed": true, "InstructionsShowed": true})";

void leaveRoom(Player& player) {
    // Solves whichever room is open; at() throws if that room has no registered walkthrough.
    walkthroughs().at(player.scene().room)(player);
    player.leave();
    player.wait(400ms);
}

TEST(Flow, TheStoryComesBeforeTheFirstRoomSelectOnly) {
    Player player;
    player.press("playBtn");
    // The story is marked as shown when it opens, before it has been closed.
    EXPECT_THAT(player.platform().writes, ElementsAre(R"({"storyShowed":true})"));
    EXPECT_FALSE(player.sees("closePopupBtn"));
    player.press("storyPopup");
    EXPECT_TRUE(player.seesText("expedition"));
    player.press("closePopupBtn");
    EXPECT_EQ(player.scene().state, "select");

    // Goes back to the home screen, from where playBtn must now skip the story.
    player.tap({160, 45});
    player.wait(800ms);
    player.press("playBtn");
    EXPECT_EQ(player.scene().state, "select");
}

TEST(Flow, TheHomeScreensButtons) {
    Player player;
    player.press("storyBtn");
    player.press("storyPopup");
    player.press("closePopupBtn");
    player.press("rateBtn");
    player.press("guideBtn");
    EXPECT_THAT(player.platform().urls, ElementsAre(HasSubstr("/store/apps/details?id="),
                                                    "guide/quarnith---game-guide.html"));

    player.tapOn("shareBtn");
    EXPECT_TRUE(player.seesText("PLEASE WAIT A MOMENT"));
    player.wait(1s);
    EXPECT_FALSE(player.sees("popupBg"));
    // With sharing off, the button shows no popup and adds nothing to the one share recorded.
    player.platform().sharing = false;
    player.tapOn("shareBtn");
    EXPECT_FALSE(player.sees("popupBg"));
    EXPECT_THAT(player.platform().shares, ElementsAre(HasSubstr("New doors escape game!")));

    player.tapOn("exitBtn");
    EXPECT_TRUE(player.platform().exited);
}

TEST(Flow, NothingOnTheHomeScreenReactsWhileItFades) {
    Player player({.storeText = RETURNING});
    // Starts the fade. The single click expected at the end is this one, so the later taps were
    // all ignored.
    player.tapOn("playBtn");
    player.tapOn("guideBtn");
    player.tapOn("volume1");
    player.wait(400ms);
    player.back();
    player.wait(300ms);
    player.tapOn("guideBtn");
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick"));
}

TEST(Flow, MutingLastsOverARestart) {
    Player player;
    player.tapOn("volume1");
    // The last text written is the store of the next run, which stands for a restart.
    Player nextRun({.storeText = player.platform().writes.back()});
    EXPECT_TRUE(nextRun.game().main().sounds().masterMute());
    nextRun.tapOn("volume2");
    EXPECT_FALSE(nextRun.game().main().sounds().masterMute());
}

TEST(Flow, OnlyUnlockedReleasedRoomsCanBeChosenAndADragChoosesNone) {
    // Rooms 1, 3 and 4 are unlocked but only three are released, which leaves 1 and 3 as the two
    // open buttons.
    Player player({.storeText = R"({"storyShowed": true, "levelInfos":
                       [{"unlocked": true}, null, {"unlocked": true}, {"unlocked": true}]})",
                   .released = 3});
    player.press("playBtn");
    EXPECT_EQ(player.findAll("levelSelectBtnBg").size(), 2u);
    EXPECT_LE(player.mostDrawCalls(), 12);
    player.press("levelSelectBtnBgDisabled");
    // Ends on the spot that is tapped further down, but as a drag it must not choose a room.
    player.drag({200, 170}, {200, 140});
    player.wait(2s);
    EXPECT_EQ(player.scene().state, "select");

    // A long pull must not leave the list displaced: room 3 is still found by the taps after it.
    player.swipe({200, 120}, {0, 300});
    player.wait(2s);
    player.tap({200, 140});
    player.tap({40, 140});
    player.wait(400ms);
    EXPECT_EQ(player.scene().room, 3);
}

TEST(Flow, ARoomWaitsForItsFolderBehindTheLoadingScreenEvenOverTheBackKey) {
    Player player({.storeText = RETURNING});
    player.press("playBtn");
    // Keeps the room's files from arriving, so the loading screen stays for as long as the test
    // needs it.
    player.platform().holdLoads(true);
    player.press("levelSelectBtnBg");
    player.back();
    player.wait(1s);
    EXPECT_TRUE(player.sees("LoadingBg"));
    // Asked for twice while loads are held, the room still has its index requested only once.
    player.game().openRoom(2);
    player.game().openRoom(2);
    player.platform().holdLoads(false);
    player.tick();
    EXPECT_EQ(player.scene().room, 2);
    EXPECT_EQ(std::ranges::count(player.platform().requests, "roomAssets/2x/2/index.json"), 1);
}

TEST(Flow, TheRatingPromptComesAfterTenOpenedRoomsAndTheBackKeyEndsIt) {
    for (const bool byBackKey : {false, true}) {
        Player player(2);
        // The room opened at the start, these eight and room 3 make ten, so the prompt comes on
        // leaving room 3.
        for (int i = 0; i < 8; ++i)
            player.game().openRoom(2);
        player.wait(400ms);
        leaveRoom(player);
        EXPECT_EQ(player.scene().room, 3);
        leaveRoom(player);
        ASSERT_TRUE(player.seesText("Rate our game"));

        if (byBackKey)
            player.back();
        // After the back key this press opens no page, and the game is at home instead of in a
        // room.
        player.press("popupBtnILikeIt");
        EXPECT_FALSE(player.sees("popupBg"));
        EXPECT_EQ(player.scene().state, byBackKey ? "home" : "room");
        EXPECT_EQ(player.platform().urls.size(), byBackKey ? 0u : 1u);
    }
}

TEST(Flow, TheBackKeyHoldsWhateverElseIsUnderWay) {
    Player player(1);
    walkthroughs().at(1)(player);
    player.wait(1s);
    player.tapOn("arrow");
    player.wait(200ms);
    player.back();
    player.wait(200ms);
    // Pressed while the first is still being carried out. Home is reached 250 ms after the first
    // press all the same.
    player.back();
    player.wait(50ms);
    EXPECT_EQ(player.scene().state, "home");
}

TEST(Flow, TheLastReleasedRoomLeadsHomeAndNothingBeyondItIsLoaded) {
    Player player({.storeText = RETURNING, .released = 2});
    player.game().openRoom(2);
    player.wait(400ms);
    leaveRoom(player);
    ASSERT_TRUE(player.seesText("more levels coming soon"));
    player.press("popupBtnMaybeLater");
    EXPECT_EQ(player.scene().state, "home");
    // The last request is still for room 2, so room 3 was not fetched ahead.
    EXPECT_THAT(player.platform().requests.back(), EndsWith("2x/2/page0.webp"));
}

TEST(Flow, TheScreenChoosesThePicturesAndTheRoomKeepsItsShape) {
    struct Case {
        Size screen;
        const char* folder;
        Rect toolbar;  // the stage's points
    };
    // The bar spans the full 320 on the two upright screens. On the wide one it runs from 196 to
    // 604.5, with space left on both sides of the room.
    const Case cases[] = {{{480, 720}, "assets/1x/index.json", {0, 362, 320, 68}},
                          {{1080, 2400}, "assets/2x/index.json", {0, 499.5, 320, 77.9}},
                          {{1600, 960}, "assets/2x/index.json", {196, 362, 408.5, 68}}};
    for (const Case& c : cases) {
        Player player({.screen = c.screen});
        EXPECT_THAT(player.platform().requests, testing::Contains(c.folder));
        player.game().openRoom(2);
        const Rect bar = player.find("toolbarBg").bounds;
        EXPECT_TRUE(bar.corner().isNear(c.toolbar.corner(), 0.1)) << bar.x << " " << bar.y;
        EXPECT_NEAR(bar.width, c.toolbar.width, 0.1);
        EXPECT_NEAR(bar.height, c.toolbar.height, 0.1);
        // The fade cover is as large as the screen; the clip must cut it to the room.
        EXPECT_TRUE(player.game().hit({bar.right() - 1, bar.bottom() - 1}));
        // One point below the bar or to its right is already outside the room and takes no touch.
        EXPECT_FALSE(player.game().hit({bar.right() - 1, bar.bottom() + 1}));
        EXPECT_FALSE(player.game().hit({bar.right() + 1, bar.bottom() - 1}));
    }
}

TEST(Flow, NothingIsDrawnWhileNothingChanges) {
    Player player;
    player.tick();
    player.game().tick(60);
    // The result tells whether anything was drawn: nothing after idle ticks, but a pressed button
    // calls for a new picture.
    EXPECT_FALSE(player.game().main().render());
    player.down(player.find("playBtn").bounds.center());
    EXPECT_TRUE(player.game().main().render());
}

}  // namespace
}  // namespace quarnith
