/*
 * Checks how items fly into the three slots, get selected, and leave again when they are used.
 * Positions tell the story: a picture counts as being in a slot when its centre lies on that
 * slot's centre. The cases in flight act before the pictures have arrived, since that is when a
 * late landing could undo a move.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Room 33 fills all three slots: a screwdriver and two screws.
constexpr Point LEFT_BRACKET{77, 197};

void takeEverything(Player& player) {
    // The screwdriver goes first and so gets slot 0, which leaves slots 1 and 2 to the screws.
    player.tapOn("item33_2");
    player.selectSlot(0);
    // The places are noted before the first tap, because a screw that is taken moves away.
    const std::vector<SceneObject> screws = player.findAll("item33_1");
    for (const SceneObject& screw : screws)
        player.tap(screw.bounds.center());
}

// The slot that a picture sits in the middle of.
int slotOf(const SceneObject& item) {
    // The slot centres are at x = 34, 96 and 158.
    for (int slot = 0; slot < 3; ++slot) {
        if (item.bounds.center().isNear({34 + 62.0 * slot, 401}, 1.5))
            return slot;
    }
    return -1;
}

TEST(Inventory, ASlotIsSelectedByOneTouchAndLeftByTheNextOrByAnEmptySlot) {
    Player player(33);
    player.tapOn("item33_2");
    // Reading the sounds also clears them, so the pickup is not counted below.
    player.sounds();
    for (const int next : {0, 2}) {
        player.selectSlot(0);
        EXPECT_TRUE(player.sees("slotOn"));
        player.selectSlot(next);
        EXPECT_FALSE(player.sees("slotOn"));
    }
    // Four slot touches make three clicks, so one of them is silent.
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "btnClick", "btnClick"));
}

TEST(Inventory, AnItemThatIsUsedStaysWhereItIsPutAndTheGapClosesAlsoInFlight) {
    // With 0ms the screw is used while the pictures are still flying.
    for (const Milliseconds pause : {1000ms, 0ms}) {
        Player player(33);
        takeEverything(player);
        player.wait(pause);
        player.selectSlot(1);
        player.tap(LEFT_BRACKET);
        player.wait(1s);

        // The first screw stays in the bracket, and the second moves up from slot 2 to slot 1.
        EXPECT_EQ(slotOf(player.find("item33_2")), 0);
        EXPECT_EQ(player.find("item33_1", 0).bounds.corner(), (Point{65, 155}));
        EXPECT_EQ(slotOf(player.find("item33_1", 1)), 1);
        EXPECT_FALSE(player.sees("slotOn"));
    }
}

TEST(Inventory, AnItemThatIsSpentInFlightStaysHidden) {
    Player player(4);
    walkthroughs().at(4)(player);
    player.wait(100ms);
    EXPECT_EQ(player.findAll("item3").size(), 1u) << "only the disc in the emblem";
}

}  // namespace
}  // namespace quarnith
