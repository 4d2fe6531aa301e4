/*
 * Touches four candles from the shortest up, and checks that earlier mistakes are forgotten.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The candles are numbered from the shortest.
void touchCandles(Player& player, std::initializer_list<int> order) {
    constexpr Point CANDLES[] = {{168, 338}, {84, 338}, {284, 262}, {39, 258}};
    for (const int candle : order)
        player.tap(CANDLES[candle - 1]);
}

}  // namespace

WALKTHROUGH(62) {
    touchCandles(player, {1, 2, 3, 4});
}

TEST(Level62, OnlyTheLastFourTouchesCount) {
    Player player(62);
    touchCandles(player, {4, 3, 2, 1, 2, 3, 3, 4});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    // The extra 1 drops out and leaves 1, 2, 3, 4, whereas the last four touches above were 2, 3,
    // 3, 4.
    touchCandles(player, {1, 1, 2, 3, 4});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
