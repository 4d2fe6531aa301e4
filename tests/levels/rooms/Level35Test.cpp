/*
 * Drags four heads onto their statues, where they snap into place.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(35) {
    player.drag({187, 335}, {75, 265});
    player.drag({74, 335}, {132, 265});
    player.drag({244, 335}, {186, 265});
    player.drag({131, 335}, {243, 265});
}

TEST(Level35, AHeadSnapsOnlyWithinFifteenOfItsOwnStatueAndThenStays) {
    Player player(35);
    // Drops head 1 and gives a snap time to finish before reading where the head lies.
    const auto dropAt = [&](Point corner) {
        player.dragCorner(player.find("item35_1"), corner);
        player.wait(300ms);
        return player.find("item35_1").bounds.corner();
    };
    // Its place is {109, 244}: the first miss is 57 to the left, where the neighbouring statue
    // stands, the others are 16 off on one axis.
    for (const Point miss : {Point{52, 245}, Point{125, 244}, Point{109, 228}})
        EXPECT_TRUE(dropAt(miss).isNear(miss, 0.01));
    EXPECT_THAT(player.sounds(), IsEmpty());

    // Fifteen off on both axes is still within reach.
    EXPECT_EQ(dropAt({124, 229}), (Point{109, 244}));
    EXPECT_EQ(dropAt({30, 150}), (Point{109, 244}));
    EXPECT_THAT(player.sounds(), ElementsAre("bookClose"));
}

TEST(Level35, ASkipSetsEvenAHeadThatIsBeingCarried) {
    Player player(35, 1, R"({"usersCoins": 5000})");
    player.down({74, 335});
    player.move({40, 200});
    player.skip();
    // The finger lifts after the skip, and must not drop the head anywhere else.
    player.up();
    player.wait(1s);
    EXPECT_EQ(player.find("item35_1").bounds.corner(), (Point{109, 244}));
    EXPECT_EQ(player.find("item35_2").bounds.corner(), (Point{220, 246}));
}

}  // namespace quarnith
