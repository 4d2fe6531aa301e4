/*
 * Tiles are dragged from around a board into its sixteen cells, and _placedItems records which
 * tile holds which cell. Grabbing a tile frees its cell, and dropping it on the board claims one
 * and pushes out any tile there. After each snap the whole board is checked: it must be full, with
 * no equal tiles side by side or one above the other.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int SIDE = 4;  // also the number of kinds, and of tiles of a kind
constexpr int CELLS = SIDE * SIDE;
constexpr double PITCH = 49.5;
constexpr Point FIRST_CELL{65, 66};
constexpr Point PUSHED_OUT{9, 66};

// For the corner of the enlarged tile; the edges do not count.
constexpr Rect CATCH_AREA{42, 45, 195, 192};

// Kinds 0 and 1 stand in columns left and right of the board, 2 and 3 in rows below it. Tile 2 of
// kind 3 starts at (65 + 99, 304).
Point startOf(int kind, int nth) {
    if (kind < 2)
        return {kind == 0 ? 9.0 : 270.0, 66 + 50.0 * nth};
    return {FIRST_CELL.x + PITCH * nth, kind == 2 ? 259.0 : 304.0};
}

// Room 92: sixteen tiles fill a board, and no two of a kind may be neighbours.
class Level92 final : public PartingDoorsLevel {
public:
    Level92() : PartingDoorsLevel(92) {}

    void initialize() override {
        addScene();
        _table = addImage("table92", {63, 64.5});
        for (int kind = 0; kind < SIDE; ++kind) {
            for (int nth = 0; nth < SIDE; ++nth)
                _items.push_back(addImage(numbered("item", kind + 1), startOf(kind, nth)));
        }
        onDrag(_items, {.onGrab = [this](int tile) { onGrabbed(_items[tile]); },
                        .onDrop = [this](int tile) { onDropped(_items[tile]); }});
        ALevel::initialize();
    }

private:
    void onGrabbed(Image* tile) {
        // Without this a moved tile would hold two cells. For a tile on no cell nothing changes.
        // The cast is needed because std::replace wants both values of one type.
        std::replace(_placedItems.begin(), _placedItems.end(), tile, static_cast<Image*>(nullptr));
    }

    void onDropped(Image* tile) {
        // Being strictly inside also keeps the indices below within 0 to 3, as 195 / 49.5 is under
        // 4.
        if (!isStrictlyInside(tile->position(), CATCH_AREA)) {
            play(Sound::bookHit);
            zoomOutItem(tile, 0.1);
            return;
        }
        play(Sound::mailbox);
        // Rounds down to a cell: a corner at (150, 100) gives column 2 and row 1, so cell 6, and
        // the tile snaps to (164, 115.5).
        const int column = static_cast<int>((tile->x - CATCH_AREA.x) / PITCH);
        const int row = static_cast<int>((tile->y - CATCH_AREA.y) / PITCH);
        // A reference, so that the assignment further down writes to the board itself.
        Image*& cell = _placedItems[row * SIDE + column];
        if (cell)
            tween(cell, 0.25, {.position = PUSHED_OUT});
        cell = tile;
        tween(tile, 0.25,
              {.position = FIRST_CELL + Point{PITCH * column, PITCH * row},
               .scale = 1,
               .ease = Ease::linear,
               .onComplete = [this] { checkSolution(); }});
    }

    // Compares the identity of the textures, not their content. Both cells must be filled.
    bool areAlike(int cell, int other) const {
        return &_placedItems[cell]->texture() == &_placedItems[other]->texture();
    }

    void checkSolution() {
        if (_finished)  // another tile was still snapping in
            return;
        for (int cell = 0; cell < CELLS; ++cell) {
            // Only the left and upper neighbours are compared, which covers each pair once. Their
            // indices are lower, so they are already known to be filled. Cell 4 starts a row and
            // is not compared with cell 3.
            if (!_placedItems[cell] || (cell % SIDE > 0 && areAlike(cell, cell - 1)) ||
                (cell >= SIDE && areAlike(cell, cell - SIDE)))
                return;
        }
        solve(300ms);
    }

    void cuickComplete() override {
        _finished = true;
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
        fadeOut(_table, 0.3);
    }

    Image* _table = nullptr;
    std::vector<Image*> _items;
    std::array<Image*, CELLS> _placedItems{};  // row by row
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<92>() {
    return std::make_unique<Level92>();
}

}  // namespace quarnith
