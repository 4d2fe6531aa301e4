/*
 * Solves a sliding puzzle of six tokens by searching backwards from the target once and then
 * looking up the next tap for the board on screen. A board is a string indexed by spot, with '.'
 * for the gap. The walkthrough reads the screen before each tap, while the last test works out all
 * its taps beforehand.
 */
#include <algorithm>
#include <deque>

#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// The token on each spot, clockwise from the bottom and then the centre.
using Board = std::string;
const Board TARGET = "623541.";
constexpr Point SPOTS[] = {{161, 255}, {73, 197},  {73, 107}, {161, 50},
                           {250, 107}, {250, 197}, {161, 150}};
// Spots 0 and 5 are not linked, which is the break in the ring; the centre, 6, links to all the
// others.
const std::vector<int> LINKS[] = {{1, 6},    {0, 2, 6}, {1, 3, 6},         {2, 4, 6},
                                  {3, 5, 6}, {4, 6},    {0, 1, 2, 3, 4, 5}};

// For every board from which the target can be reached, the spot to tap next.
const std::map<Board, int>& nextTaps() {
    static const std::map<Board, int> taps = [] {
        std::map<Board, int> found{{TARGET, 0}};
        for (std::deque<Board> queue{TARGET}; !queue.empty(); queue.pop_front()) {
            const int gap = static_cast<int>(queue.front().find('.'));
            for (const int spot : LINKS[gap]) {
                Board before = queue.front();
                std::swap(before[gap], before[spot]);
                // In the earlier board the token to slide lies at gap, so a tap there leads to the
                // queue's front. A board found before is refused, and as the search goes breadth
                // first, the shortest way is kept.
                if (found.emplace(before, gap).second)
                    queue.push_back(before);
            }
        }
        return found;
    }();
    return taps;
}

Board readBoard(Player& player) {
    Board board = ".......";
    for (const char token : std::string("123456")) {
        const Point center = player.find(std::string("item") + token + "_73").bounds.center();
        for (int spot = 0; spot < 7; ++spot) {
            if (center.isNear(SPOTS[spot], 2))
                board[spot] = token;
        }
    }
    return board;
}

}  // namespace

WALKTHROUGH(73) {
    for (int moves = 0; moves < 40; ++moves) {
        // A token still sliding would not be within 2 of a spot, so readBoard would leave a second
        // '.' and the lookup would fail.
        player.wait(350ms);
        Board board = readBoard(player);
        const auto next = nextTaps().find(board);
        if (next == nextTaps().end())
            break;
        player.tap(SPOTS[next->second]);
        std::swap(board[board.find('.')], board[next->second]);
        if (board == TARGET)
            return;
    }
    throw Player::Stuck("the tokens do not go where they are sent");
}

TEST(Level73, EveryDealCanBeSolved) {
    Board deal = "123456.";
    // Runs through the 720 orders of the tokens, with the gap kept in the centre.
    do {
        EXPECT_TRUE(nextTaps().contains(deal)) << deal;
    } while (std::next_permutation(deal.begin(), deal.end() - 1));
}

TEST(Level73, NothingCrossesTheGapInTheRingAndASlidingTokenTakesNoTouch) {
    Player player(73);
    Board expected = readBoard(player);
    std::swap(expected[0], expected[6]);
    player.tap(SPOTS[0], 2);
    EXPECT_THAT(player.sounds(), ElementsAre("itemUsed"));
    // The gap is now at spot 0, which spot 5 has no link to.
    player.tap(SPOTS[5]);
    player.wait(1s);
    EXPECT_EQ(readBoard(player), expected);
}

TEST(Level73, TwoQuickTapsThatEndOnTheTargetSolveItOnce) {
    Player player(73);
    Board board = readBoard(player);
    std::vector<int> taps;
    while (board != TARGET) {
        taps.push_back(nextTaps().at(board));
        std::swap(board[board.find('.')], board[taps.back()]);
    }
    for (std::size_t i = 0; i < taps.size(); ++i) {
        player.wait(i + 1 < taps.size() ? 350ms : 200ms);
        player.tap(SPOTS[taps[i]]);
    }
    player.wait(2s);
    EXPECT_EQ(std::ranges::count(player.sounds(), "levelCompleted"), 1);
}

}  // namespace quarnith
