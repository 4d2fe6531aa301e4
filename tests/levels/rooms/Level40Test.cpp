/*
 * Plays a memory game followed by a closing story. Nine numbers are shown and hidden, and their
 * places have to be tapped in order; a mistake deals them anew. After the win the story moves on
 * by taps, and its end leaves the room after a delay. The tests also compare a win with a skip,
 * and measure the layout on another screen.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point MIDDLE{160, 200};

std::string tile(int number) {
    return "nr" + std::to_string(number) + "_40";
}

// Watches a show to its end, and returns where the numbers lay.
std::vector<Point> watch(Player& player) {
    // The places can be read once tile 9 shows, and answers count once it has gone, so both waits
    // are needed.
    player.waitUntil([&] { return player.sees(tile(9)); });
    std::vector<Point> places;
    for (int number = 1; number <= 9; ++number)
        places.push_back(player.find(tile(number)).bounds.center());
    player.waitUntil([&] { return !player.sees(tile(9)); });
    return places;
}

}  // namespace

WALKTHROUGH(40) {
    for (const Point place : watch(player))
        player.tap(place);
}

TEST(Level40, TheShowTakesNoAnswersAndAWrongOneDealsAnew) {
    Player player(40);
    player.wait(2s);
    player.tapOn(tile(1));
    EXPECT_THAT(player.sounds(), IsEmpty());

    const std::vector<Point> first = watch(player);
    // The second tap repeats the first place and is the wrong answer, so the right place tapped
    // next must show nothing.
    player.tap(first[0], 2);
    player.tap(first[1]);
    EXPECT_FALSE(player.sees(tile(2)));
    player.wait(500ms);
    EXPECT_FALSE(player.sees(tile(1)));

    const std::vector<Point> second = watch(player);
    EXPECT_NE(first, second);
    for (const Point place : second)
        player.tap(place);
    EXPECT_EQ(player.sounds().back(), "victory");
}

TEST(Level40, TheStoryWaitsForTouchesAndAtItsEndLeavesByItself) {
    Player player(40);
    walkthrough40(player);
    player.sounds();
    // The room is already won, so this button must not keep the story from starting.
    player.tapOn("skipBtn");
    player.wait(3s);
    EXPECT_TRUE(player.seesText("CONGRATULATIONS"));

    player.tap(MIDDLE);
    // Ten seconds alone must not turn the page; two further taps do.
    player.wait(10s);
    EXPECT_FALSE(player.sees("bg40_2"));
    player.tap(MIDDLE, 2);
    EXPECT_TRUE(player.sees("bg40_2"));
    player.wait(10s);
    EXPECT_TRUE(player.seesText("guardian"));

    player.tap(MIDDLE, 2);
    // The story ends by itself about five seconds after the last taps: nothing yet at 4.8, the
    // arrow sound by 5.1.
    player.wait(4800ms);
    EXPECT_THAT(player.sounds(), ElementsAre("victory2"));
    player.wait(300ms);
    EXPECT_THAT(player.sounds(), ElementsAre("arrowClicked"));
}

TEST(Level40, OnlyASkipRecordsTheRoom) {
    for (const bool skips : {false, true}) {
        Player player(40, 1, R"({"usersCoins": 5000})");
        // Drops what was written while starting up, so that what remains comes from the win or the
        // skip.
        player.platform().writes.clear();
        skips ? player.skip() : walkthrough40(player);
        player.wait(3s);
        EXPECT_TRUE(player.seesText("CONGRATULATIONS"));
        EXPECT_EQ(player.doorsOpened(), skips);
        // A win leaves nothing written and the doors shut; a skip does the opposite in both.
        EXPECT_EQ(player.platform().writes.empty(), !skips);
    }
}

TEST(Level40, TheStoryIsCentredInTheRoomOnAnyScreen) {
    HeadlessOptions options;
    options.screen = {1536, 2048};
    Player player(options);
    // A player made from options is not given a room, so it is opened here.
    player.game().openRoom(40);
    walkthrough40(player);
    player.wait(3s);
    // A single copy of the objects keeps both ends of the search in the same vector.
    const std::vector<SceneObject> objects = player.scene().objects;
    const auto story = std::find_if(objects.begin(), objects.end(), [](const SceneObject& object) {
        return object.text && object.text->starts_with("CONGRATULATIONS");
    });
    // This has to stop the test, because the lines below dereference the iterator.
    ASSERT_NE(story, objects.end());
    EXPECT_NEAR(story->bounds.center().x, player.find("bg40").bounds.center().x, 0.01);
    EXPECT_NEAR(story->bounds.bottom(), player.find("toolbarBg").bounds.bottom(), 0.01);
}

}  // namespace quarnith
