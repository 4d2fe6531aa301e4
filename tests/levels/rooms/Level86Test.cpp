/*
 * Shakes six tools off their places and drags each one back.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(86) {
    // The places have to be noted before the shake, because afterwards find() gives where the
    // tools have fallen.
    std::map<std::string, Point> places;
    for (int tool = 1; tool <= 6; ++tool) {
        const std::string name = "item" + std::to_string(tool) + "_86";
        places[name] = player.find(name).bounds.center();
    }
    player.shake(2);
    player.wait(500ms);
    for (const auto& [name, place] : places)
        player.drag(player.find(name).bounds.center(), place);
}

TEST(Level86, TheToolsHangFastUntilTheSecondShake) {
    Player player(86);
    player.shake();
    // After a single shake the drag has no effect and the tool stays at 95.
    player.drag({46, 111}, {160, 300});
    player.wait(1s);
    EXPECT_EQ(player.find("item1_86").bounds.y, 95);

    player.shake();
    player.wait(1s);
    EXPECT_EQ(player.find("item1_86").bounds.y, 300);
}

TEST(Level86, ASkipDuringTheFallHangsTheToolsUpForGood) {
    Player player(86, 1, R"({"usersCoins": 5000})");
    // The popup is opened before the shakes so that the skip can be confirmed five ticks into the
    // fall.
    player.tapOn("skipBtn");
    player.wait(1s);
    player.shake(2);
    player.tick(5);
    player.tapOn("popupBtnSkip");
    player.wait(1s);
    player.drag({278, 237}, {160, 300});
    EXPECT_EQ(player.find("item6_86").bounds.y, 221);
}

}  // namespace quarnith
