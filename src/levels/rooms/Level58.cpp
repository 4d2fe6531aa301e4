#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int SIDE = 4;
constexpr int CELLS = SIDE * SIDE;
constexpr int GAP = CELLS - 1;
constexpr double PITCH = 48;
constexpr Point CORNER{64, 67};

// The piece in each cell, row by row. A piece is known by its home cell, the gap included.
using Board = std::array<int, CELLS>;
constexpr Board SOLUTION{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, GAP};

Point positionOf(int cell) {
    const int row = cell / SIDE;
    return CORNER + Point{PITCH * (cell % SIDE), PITCH * row};
}

int stepsBetween(int a, int b) {
    return std::abs(a / SIDE - b / SIDE) + std::abs(a % SIDE - b % SIDE);
}

int cellOf(const Board& board, int piece) {
    return static_cast<int>(std::find(board.begin(), board.end(), piece) - board.begin());
}

// A slide flips both the parity of the order and that of the gap's distance from home, so only a
// board on which the two agree can be solved.
bool isSolvable(const Board& board) {
    int inversions = 0;
    for (int a = 0; a < CELLS; ++a) {
        for (int b = a + 1; b < CELLS; ++b)
            inversions += board[a] > board[b];
    }
    return inversions % 2 == stepsBetween(cellOf(board, GAP), GAP) % 2;
}

Board deal(Random& random) {
    Board board = SOLUTION;
    while (board == SOLUTION || !isSolvable(board))
        random.shuffle(board);
    return board;
}

// Room 58: fifteen sliding tiles make up the king's portrait.
class Level58 final : public PartingDoorsLevel {
public:
    Level58() : PartingDoorsLevel(58) {}

    void initialize() override {
        addScene();
        _imgBg = add<Quad>(Rect{CORNER.x, CORNER.y, SIDE * PITCH, SIDE * PITCH}, 0x000000);
        _board = deal(random());
        for (int tile = 0; tile < GAP; ++tile)
            _items.push_back(addImage(numbered("p", tile + 1), positionOf(cellOf(_board, tile))));
        onTouchBegan(_items, [this](int tile) { onItemTouched(tile); });
        ALevel::initialize();
    }

private:
    void onItemTouched(int tile) {
        play(Sound::btnClick);
        const int cell = cellOf(_board, tile);
        const int gap = cellOf(_board, GAP);
        if (stepsBetween(cell, gap) != 1)
            return;
        std::swap(_board[cell], _board[gap]);
        _items[tile]->setPosition(positionOf(gap));
        if (_board == SOLUTION)
            solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_imgBg, 0.3);
        fadeOut(_items, 0.3);
    }

    Quad* _imgBg = nullptr;  // shows through the gap
    std::vector<Image*> _items;
    Board _board{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<58>() {
    return std::make_unique<Level58>();
}

}  // namespace quarnith
