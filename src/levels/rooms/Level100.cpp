/*
 * Runs a board puzzle on a grid of squares whose alpha is the only record of what is grey. A touch
 * is checked against the knight's row and column, then moves it, flips the square and tests the
 * whole board. Row and column must change together with the picture, or the next move is judged
 * from the wrong cell.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int SIDE = 4;
constexpr double CELL = 42;
constexpr double LIT = 0.85;
constexpr Point HORSE_IN_CELL{10, 2};

// Room 100: a knight jumps about a board until all of it is grey. Each landing turns a cell over.
class Level100 final : public PartingDoorsLevel {
public:
    Level100() : PartingDoorsLevel(100) {}

    void initialize() override {
        addScene();
        _board = addImage("board100", {74, 88});
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column) {
                // Squares are stored row by row: row 1, column 2 is index 6, at (160, 132).
                const Rect cell{76 + CELL * column, 90 + CELL * row, CELL, CELL};
                _greySquares.push_back(add<Quad>(cell, 0x999999));
            }
        }
        // Cell 0 starts clear too, though the knight stands on it, so it must be landed on later.
        setAlphas(_greySquares, 0);
        _horse = addImage("horse100", _greySquares[0]->position() + HORSE_IN_CELL);
        onTouchBegan(_greySquares, [this](int cell) { onSquareTouched(cell); });
        ALevel::initialize();
    }

private:
    void onSquareTouched(int cell) {
        const int row = cell / SIDE, column = cell % SIDE;
        // For whole numbers the product is 2 only for steps of 1 and 2. From cell 0 to cell 6 it
        // is 1 * 2; touching the knight's own cell gives 0.
        const bool isKnightsMove = std::abs((row - _currentI) * (column - _currentJ)) == 2;
        if (!isKnightsMove)
            return;
        _currentI = row;
        _currentJ = column;
        play(Sound::btnClick);
        Quad* square = _greySquares[cell];
        square->setAlpha(isLit(square) ? 0 : LIT);
        _horse->setPosition(square->position() + HORSE_IN_CELL);
        if (std::all_of(_greySquares.begin(), _greySquares.end(), isLit))
            solve(300ms);
    }

    static bool isLit(const Quad* square) { return square->alpha() > 0; }

    void cuickComplete() override {
        removeTouchListeners(_greySquares);
        fadeOut(_greySquares, 0.3);
        fadeOut({_board, _horse}, 0.3);
    }

    Image* _board = nullptr;
    std::vector<Quad*> _greySquares;
    Image* _horse = nullptr;
    int _currentI = 0;  // the knight's row
    int _currentJ = 0;  // and column
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<100>() {
    return std::make_unique<Level100>();
}

}  // namespace quarnith
