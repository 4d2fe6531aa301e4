/*
 * Holds a finger on the handprint until the door has faded and the room opens. The tests check
 * that letting go undoes the fading, that a second finger changes nothing, and that a skip ends
 * the vibration.
 */
#include "support/Walkthrough.h"

namespace quarnith {

constexpr Point HANDPRINT{158, 100};

WALKTHROUGH(6) {
    player.down(HANDPRINT);
    player.wait(1s);
    player.move({200, 300});  // a finger that slips still holds
    player.tick(122);
}

TEST(Level6, LettingGoStopsTheVibrationAndBringsTheDoorBack) {
    Player player(6);
    player.down(HANDPRINT);
    player.tick(80);
    player.up();
    // Eighty ticks took off 0.44, or 0.0055 each. At that rate 181 ticks leave 0.0045 and the
    // 182nd reaches zero, which is where the next test expects the doors to open.
    EXPECT_NEAR(player.find("door6").alpha, 0.56, 1e-9);
    player.tick(30);
    EXPECT_EQ(player.find("door6").alpha, 1);
    EXPECT_EQ(player.platform().vibrations.size(), 3u);
    EXPECT_FALSE(player.sees("arrow"));
}

TEST(Level6, ASecondFingerNeitherDoublesTheVibrationNorEndsTheHold) {
    Player player(6);
    player.down(HANDPRINT);
    player.down(HANDPRINT, 1);
    player.up(1);
    player.tick(181);
    EXPECT_FALSE(player.doorsOpened());
    player.tick();
    EXPECT_TRUE(player.doorsOpened());
    player.wait(2s);
    EXPECT_EQ(player.platform().vibrations.size(), 7u);
}

TEST(Level6, ASkipWhileTheHandprintIsHeldEndsTheVibration) {
    Player player(6, 1, R"({"usersCoins": 5000})");
    player.down(HANDPRINT, 1);
    player.skip();
    player.platform().vibrations.clear();
    player.wait(2s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.platform().vibrations, IsEmpty());
}

}  // namespace quarnith
