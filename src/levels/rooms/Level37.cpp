#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 37: six pointers on the door are turned, one after another, the way their eyes look.
class Level37 final : public SlidingDoorLevel {
public:
    Level37() : SlidingDoorLevel(37) {}

    void initialize() override {
        addScene({});
        // Down the left column, then down the right one; the solution takes them in its own order.
        std::array<TurningPiece*, TILES.size()> byPlace{};
        for (const int tile : BY_PLACE)
            byPlace[tile] = addTurning("item37", TILES[tile].corner, 4);
        _items.assign(byPlace.begin(), byPlace.end());
        listen();
        ALevel::initialize();
    }

private:
    struct Tile {
        Point corner;
        int quarters;  // its target, clockwise from upright
    };

    // In the order of the solution.
    static constexpr std::array<Tile, 6> TILES{{{{110, 188}, 0},
                                                {{164, 238}, 2},
                                                {{110, 238}, 1},
                                                {{110, 138}, 3},
                                                {{164, 138}, 2},
                                                {{164, 188}, 3}}};
    static constexpr int BY_PLACE[] = {3, 0, 2, 4, 5, 1};  // the tiles of TILES, lowest first
    static constexpr double TURN_TIME = 0.3;

    void listen() {
        onTouchBegan(_items, [this](int index) { onItemTouched(index); });
    }

    void onItemTouched(int index) {
        play(Sound::btnClick);
        if (index < _step || (index > 0 && !restsOnTarget(index - 1)))
            return reset();
        _step = index;
        turn(_items[index], TURN_TIME);
        if (_items.back()->value() != TILES.back().quarters)
            return;
        removeTouchListeners(_items);
        tween(_items, 0.3, {.autoAlpha = 0});
        openDoorsAfter(200ms);
    }

    bool restsOnTarget(int index) const {
        const int target = TILES[index].quarters;
        const double off = std::remainder(_items[index]->rotation() - target * PI / 2, 2 * PI);
        return _items[index]->value() == target && std::abs(off) < 1e-6;
    }

    void reset() {
        removeTouchListeners(_items);
        _step = 0;
        for (TurningPiece* tile : _items) {
            const double shown = tile->rotation();
            tile->setValue(0);
            tile->setRotation(shown);  // for the tween to start from
        }
        tween(_items, TURN_TIME, {.rotation = 0, .onComplete = [this] { listen(); }});
    }

    void cuickComplete() override { putAway(_items); }

    std::vector<TurningPiece*> _items;
    int _step = 0;  // the tile that was turned last
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<37>() {
    return std::make_unique<Level37>();
}

}  // namespace quarnith
