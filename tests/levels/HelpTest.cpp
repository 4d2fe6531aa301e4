/*
 * Plays the paid help of room 2 through its popups. The tests press the hint, skip and guide
 * buttons and then read the result from the texts on screen, the coins, and the writes and urls
 * that the platform has recorded. The numbers rest on two prices, 300 coins for a hint and 500 for
 * a skip, so most tests start from a purse chosen to lie at, just under or well over a price.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Builds the least store text that sets the coins; it goes to Player as the third argument, after
// the room and the seed.
std::string purse(int coins) {
    return R"({"usersCoins": )" + std::to_string(coins) + "}";
}

TEST(Help, AHintIsBoughtOnceAndLeadsToTheGuide) {
    Player player(2, 1, purse(300));
    player.press("getHintBtn");
    EXPECT_TRUE(player.seesText("for 300 coins?"));
    player.press("popupBtnGetHint");
    // The list must match in full, and its "0" is the purse after the sale: 300 - 300.
    EXPECT_THAT(player.texts(), ElementsAre("2", "0", testing::StartsWith("The walls")));
    player.press("popupBtnGuide");
    EXPECT_THAT(player.platform().urls, ElementsAre("guide/level-2-guide.html"));
    player.press("popupBtnOk");

    // With the purse empty, a second press offers the guide instead of asking for 300 coins again.
    player.press("getHintBtn");
    EXPECT_TRUE(player.seesText("See Guide for Full Solution?"));
}

TEST(Help, ASkipIsBoughtOnceAndEarnsNothing) {
    Player player(2, 1, purse(500));
    player.skip();
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.texts(), testing::Contains("0"));

    // Opens the same room afresh. The purse holds 0 by now, so the doors can open only if the
    // earlier skip is remembered and not charged again.
    player.game().openRoom(2);
    player.wait(400ms);
    player.tapOn("skipBtn");
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(player.coins(), 0);
}

TEST(Help, OneCoinShortIsRefused) {
    // Both purses are one coin under the price: 299 for 300 and 499 for 500.
    for (const auto& [coins, button, caption] :
         {std::tuple{299, "getHintBtn", "popupBtnGetHint"}, {499, "skipBtn", "popupBtnSkip"}}) {
        Player player(2, 1, purse(coins));
        player.press(button);
        player.press(caption);
        EXPECT_TRUE(player.seesText("don't have enough coins"));
        player.press("popupBtnCancel");
        EXPECT_FALSE(player.sees("popupBg"));
        // A refusal must not touch the store, not even to save the same values again.
        EXPECT_THAT(player.platform().writes, IsEmpty());
    }
}

TEST(Help, OnlyOneWholePressOnALandedPopupPays) {
    Player player(2, 1, purse(2000));
    // The popup is still moving 300ms after this tap, so the first touch goes down on a button in
    // flight. Lifting it after the landing must not buy.
    player.tapOn("getHintBtn");
    player.wait(300ms);
    player.down(player.find("popupBtnGetHint").bounds.center());
    player.wait(300ms);
    player.up();
    // The button has moved since the first touch, so its place is read again.
    const Point button = player.find("popupBtnGetHint").bounds.center();
    player.down(button);
    player.game().main().cancelTouches();
    EXPECT_EQ(player.coins(), 2000);

    // Two fingers on one button and a late tap still pay once: 2000 - 300 = 1700.
    player.down(button, 1);
    player.down(button, 2);
    player.up(2);
    player.up(1);
    player.tap(button);
    EXPECT_EQ(player.coins(), 1700);
}

TEST(Help, TheBackKeyTakesAPopupOnItsWayWithTheRoom) {
    Player player(2, 1, purse(300));
    player.press("getHintBtn");
    // No wait follows, so the back key arrives while the popup is on its way.
    player.tapOn("popupBtnGetHint");
    player.back();
    player.wait(1s);
    EXPECT_FALSE(player.sees("popupBg"));
    player.press("guideBtn");
    EXPECT_EQ(player.platform().urls.size(), 1u) << "the cover stayed up";
}

TEST(Help, TheCounterGrowsWithThePurse) {
    // Ten digits force the counter to stretch, and the amount still fits a 32-bit int.
    Player small(2), large(2, 1, purse(2000000000));
    EXPECT_EQ(small.find("coinsIconP3").bounds.x, 103);
    EXPECT_GT(large.find("coinsIconP3").bounds.x, 130);
    // The stretched middle piece must end exactly where the end piece begins, with neither gap nor
    // overlap.
    EXPECT_NEAR(large.find("coinsIconP2").bounds.right(), large.find("coinsIconP3").bounds.x, 1e-9);
}

}  // namespace
}  // namespace quarnith
