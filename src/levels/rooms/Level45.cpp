/*
 * A touch brings a tile above the others, takes its listener away and turns it; the landing gives
 * the listener back and checks the board. The listener thus doubles as the sign that a tile is at
 * rest, and the board is solved when all sixteen are upright and at rest.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int TILES_ACROSS = 4;
constexpr double TILE_SIZE = 66;
constexpr Point BOARD{28, 34};

// Room 45: sixteen tiles are turned upright to make a gold mask.
class Level45 final : public PartingDoorsLevel {
public:
    Level45() : PartingDoorsLevel(45) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < std::ssize(_tiles); ++i) {
            const int row = i / TILES_ACROSS, column = i % TILES_ACROSS;
            // Tile 6 is in row 1, column 2, so its corner is (28 + 132, 34 + 66) = (160, 100).
            const Point corner = BOARD + Point{column * TILE_SIZE, row * TILE_SIZE};
            _tiles[i] = addTurning(numbered("p", i + 1), corner, 4);
            _tiles[i]->setValue(random().integer(0, 3) + 3);  // -90, 0, 90 or 180 degrees
            listenTo(_tiles[i]);
        }
        ALevel::initialize();
    }

private:
    void listenTo(TurningPiece* tile) {
        onTouchBegan(tile, [this, tile] { onItemTouched(tile); });
    }

    void onItemTouched(TurningPiece* tile) {
        play(Sound::btnClick);
        moveBelow(tile, _coinIcon);
        tile->removeTouchListener();
        // Out and back at 0.4 s each fill the 0.8 s of the turn.
        tween(tile, 0.4, {.scale = 1.3, .ease = Ease::linear, .repeat = 1, .yoyo = true});
        turn(tile, 0.8, Ease::quadOut, [this, tile] {
            // Has to come before the check, which would otherwise take this tile for one still
            // turning.
            listenTo(tile);
            checkSolution();
        });
    }

    void checkSolution() {
        // A tile that is still turning has its new value already, but no listener.
        const auto restsUpright = [](const TurningPiece* tile) {
            return tile->value() == 0 && tile->hasTouchListener();
        };
        if (!std::all_of(_tiles.begin(), _tiles.end(), restsUpright))
            return;
        cuickComplete();
        // Set after cuickComplete(), which cancels whatever _opening holds.
        _opening = openDoorsAfter(100ms);
    }

    void cuickComplete() override {
        cancel(_opening);
        putAway(_tiles);
    }

    std::array<TurningPiece*, TILES_ACROSS * TILES_ACROSS> _tiles{};
    TimerId _opening{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<45>() {
    return std::make_unique<Level45>();
}

}  // namespace quarnith
