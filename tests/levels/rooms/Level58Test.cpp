#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr int CELLS = 16;
constexpr int GAP = 16;

using Board = std::vector<int>;  // the number in each cell, row by row

Point centerOf(int cell) {
    const int row = cell / 4;
    return {88.0 + 48 * (cell % 4), 91.0 + 48 * row};
}

int cellOf(const Board& board, int number) {
    return static_cast<int>(std::ranges::find(board, number) - board.begin());
}

Board readBoard(Player& player) {
    Board board(CELLS, GAP);
    for (const SceneObject& object : player.scene().objects) {
        if (!object.picture.ends_with("_58"))
            continue;
        for (int cell = 0; cell < CELLS; ++cell) {
            if (object.bounds.contains(centerOf(cell)))
                board[cell] = std::stoi(object.picture.substr(1));
        }
    }
    if (std::ranges::count(board, GAP) != 1)
        throw Player::Stuck("the screen does not show fifteen tiles");
    return board;
}

// A search follows only the gap and a few tiles. Their cells are the hexadecimal digits of one
// number, the gap's last.
int slide(int state, int tileCount, int cell) {
    const int gap = state % CELLS;
    for (int shift = 4; shift <= 4 * tileCount; shift += 4) {
        if ((state >> shift) % CELLS == cell)
            state ^= (cell ^ gap) << shift;
    }
    return state - gap + cell;
}

// The fewest cells to tap that bring these tiles home and leave the settled cells alone.
std::vector<int> findTaps(const Board& board, const std::vector<int>& tiles,
                          const std::array<bool, CELLS>& settled) {
    const int tileCount = static_cast<int>(tiles.size());
    int start = 0, goal = 0;
    for (int tile : tiles) {
        start = start * CELLS + cellOf(board, tile);
        goal = goal * CELLS + tile - 1;
    }
    start = start * CELLS + cellOf(board, GAP);

    std::vector<int> cameFrom(CELLS << 4 * tileCount, -1);
    std::vector<int> queue{start};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int state = queue[i], gap = state % CELLS;
        if (state / CELLS == goal) {
            std::vector<int> taps;
            for (int at = state; at != start; at = cameFrom[at])
                taps.insert(taps.begin(), at % CELLS);
            return taps;
        }
        for (int cell :
             {gap - 4, gap + 4, gap % 4 > 0 ? gap - 1 : -1, gap % 4 < 3 ? gap + 1 : -1}) {
            if (cell < 0 || cell >= CELLS || settled[cell])
                continue;
            const int next = slide(state, tileCount, cell);
            if (cameFrom[next] < 0) {
                cameFrom[next] = state;
                queue.push_back(next);
            }
        }
    }
    throw Player::Stuck("no slides bring tile " + std::to_string(tiles.front()) + " home");
}

}  // namespace

// As a person does it: the upper rows one by one, then the lower two column by column.
WALKTHROUGH(58) {
    const std::vector<std::vector<int>> stages{{1},    {2},     {3, 4},   {5},         {6},
                                               {7, 8}, {9, 13}, {10, 14}, {11, 12, 15}};
    Board board = readBoard(player);
    std::array<bool, CELLS> settled{};
    for (const std::vector<int>& tiles : stages) {
        for (int cell : findTaps(board, tiles, settled)) {
            if (readBoard(player) != board)
                throw Player::Stuck("the tiles have been disturbed");
            player.tap(centerOf(cell));
            std::swap(board[cell], board[cellOf(board, GAP)]);
        }
        for (int tile : tiles)
            settled[tile - 1] = true;
    }
}

TEST(Level58, EveryDealIsMixedAndCanBeSolved) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Player player(58, seed);
        Board tiles = readBoard(player);
        EXPECT_FALSE(std::ranges::is_sorted(tiles)) << "seed " << seed;

        // Without the gap, the pairs out of order and the gap's row from 0 add up to an odd number.
        int sum = cellOf(tiles, GAP) / 4;
        std::erase(tiles, GAP);
        for (auto tile = tiles.begin(); tile != tiles.end(); ++tile)
            sum += std::count_if(tile, tiles.end(), [&](int later) { return later < *tile; });
        EXPECT_EQ(sum % 2, 1) << "seed " << seed;
    }
}

TEST(Level58, OnlyATileBesideTheGapMoves) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Player player(58, seed);
        const Board before = readBoard(player);
        const Point gap = centerOf(cellOf(before, GAP));
        for (int cell = 0; cell < CELLS; ++cell) {
            if ((centerOf(cell) - gap).length() != 48)
                player.tap(centerOf(cell));
        }
        EXPECT_EQ(readBoard(player), before) << "seed " << seed;
    }
}

}  // namespace quarnith
