/*
 * Pushes two loads off a fish, takes it and sets it in its socket, which opens the doors.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(15) {
    for (const char* load : {"item15_1", "item15_2"}) {
        // Each push moves the load, so its place is looked up again every time.
        for (int push = 0; push < 7; ++push)
            player.tap(player.find(load).bounds.center());
    }
    player.tap({162, 308});
    player.selectSlot(0);
    player.tap({68, 127});
}

TEST(Level15, TheFishLiesUnderBothLoadsAndStaysInItsSocketEvenIfSetInFlight) {
    Player player(15);
    // The socket ignores a tap while no fish is selected.
    player.tap({68, 127});
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.tap({162, 308}, 9);
    EXPECT_EQ(player.find("item15_1").bounds.x, 166);
    EXPECT_EQ(player.find("item15_2").bounds.x, 76);
    // Nothing waits from here to the socket, so the fish is set while still flying to its slot.
    player.tap({163, 308});
    player.selectSlot(0);
    player.tap({68, 127});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(player.find("item15_3").bounds.corner(), (Point{57, 119}));
}

}  // namespace quarnith
