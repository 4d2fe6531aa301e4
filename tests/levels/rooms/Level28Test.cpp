/*
 * Lights five lamps that have to burn together, with five fingers at once or with one quick
 * finger. A skip in the middle of this must still complete the room a single time.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point LAMPS[]{{71, 158}, {71, 258}, {159, 307}, {249, 258}, {249, 158}};

void lightInTurn(Player& player, Milliseconds pause) {
    for (Point lamp : LAMPS) {
        player.tap(lamp);
        player.wait(pause);
    }
}

}  // namespace

WALKTHROUGH(28) {
    for (int finger = 0; finger < 5; ++finger)
        player.down(LAMPS[finger], finger);
    for (int finger = 0; finger < 5; ++finger)
        player.up(finger);
}

TEST(Level28, OneFingerHasToBeQuickAndThenTheLampsStayLit) {
    Player player(28);
    // From first to last lamp this takes 4 x 150 = 600 ms, which is too slow; at 80 ms it takes
    // 320.
    lightInTurn(player, 150ms);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    EXPECT_FALSE(player.sees("item28"));

    lightInTurn(player, 80ms);
    player.wait(2s);
    EXPECT_TRUE(player.doorsOpened());
    for (const SceneObject& flame : player.findAll("item28"))
        EXPECT_EQ(flame.alpha, 1);
}

TEST(Level28, LampsFlaringUpAtASkipDieDownAndOpenNothing) {
    std::string store = R"({"levelInfos": [)";
    // Twenty-seven null entries put the stored state of room 28 in its place in the array.
    for (int room = 1; room < 28; ++room)
        store += "null,";
    Player player(28, 1, store + R"({"completed": true, "skipped": true}]})");
    walkthrough28(player);
    // The lamps have just been lit, so both they and the skip could complete the room.
    player.skip();
    player.wait(2s);
    EXPECT_THAT(player.sounds(), testing::Contains("levelCompleted").Times(1));
    EXPECT_FALSE(player.sees("item28"));
}

}  // namespace quarnith
