/*
 * Taps the shadows that match the fruit on the doors, pass after pass, until six marks are lit.
 * fruits() reads the current pass from the scene, shadows() splits it into matches and others, and
 * the await functions step from one pass to the next.
 */
#include "support/SkippedStore.h"
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The six shadows and, last, the fruit on the doors. None between two passes.
std::vector<SceneObject> fruits(Player& player) {
    std::vector<SceneObject> found;
    for (const SceneObject& object : player.scene().objects) {
        for (const char* name : {"orange96", "apple96", "pear96", "cherry96", "prune96"}) {
            if (object.picture == name)
                found.push_back(object);
        }
    }
    return found;
}

std::vector<Point> shadows(Player& player, bool matching) {
    const std::vector<SceneObject> all = fruits(player);
    std::vector<Point> places;
    // The last entry is the fruit to match and is left out. Writing i + 1 keeps the bound right
    // for an empty list, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if ((all[i].picture == all.back().picture) == matching)
            places.push_back(all[i].bounds.center());
    }
    return places;
}

void awaitGap(Player& player) {
    player.waitUntil([&] { return fruits(player).empty(); }, 4s);
}

void awaitNextPass(Player& player) {
    // Without the gap first, the fruits of the current pass would end the wait at once.
    awaitGap(player);
    player.waitUntil([&] { return !fruits(player).empty(); }, 1s);
}

void tapMatches(Player& player) {
    for (Point place : shadows(player, true))
        player.tap(place);
}

}  // namespace

WALKTHROUGH(96) {
    // The bound makes a room whose marks keep going out fail instead of looping for ever.
    for (int pass = 0; pass < 20; ++pass) {
        tapMatches(player);
        if (player.sees("item6_96"))
            return;
        awaitNextPass(player);
    }
    throw Player::Stuck("the marks do not stay lit");
}

TEST(Level96, AWrongOrAMissedShadowClearsTheMarksAndFailsOnce) {
    for (const bool tapsWrong : {true, false}) {
        Player player(96);
        tapMatches(player);
        awaitNextPass(player);
        ASSERT_TRUE(player.sees("item1_96"));
        // When tapsWrong is false only one match is tapped, so there must be a second one to miss.
        ASSERT_GT(shadows(player, true).size(), 1u);
        player.sounds();

        // A shadow counts once, however often it is tapped.
        player.tap(shadows(player, !tapsWrong).at(0), 6);
        awaitGap(player);
        EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "fail"));
        EXPECT_FALSE(player.sees("item1_96"));
    }
}

TEST(Level96, LaterPassesLieUnderTheToolbar) {
    Player player(96);
    // The last object in the scene is the topmost; a new pass drawn above the toolbar would take
    // its place.
    const int topmost = player.scene().objects.back().id;
    awaitNextPass(player);
    EXPECT_EQ(player.scene().objects.back().id, topmost);
}

TEST(Level96, ASkipBetweenTwoPassesStartsNoOther) {
    Player player(96, 1, skipped(96));
    awaitGap(player);
    player.skip();
    player.wait(1s);
    EXPECT_THAT(fruits(player), IsEmpty());
    EXPECT_NO_THROW(player.leave());
}

}  // namespace quarnith
