/*
 * Sets a lift of 20 per ring against a fall of 1 per tick, so the slab gains height only if rings
 * come less than 20 ticks apart.
 */
#include "levels/PuzzleLevel.h"

namespace quarnith {
namespace {

// Room 34: each ring of the bell hoists a slab, which sinks again unless the next comes soon.
class Level34 final : public PuzzleLevel {
public:
    Level34() : PuzzleLevel(34) {}

    void initialize() override {
        addImage("bg34", {0, 63});
        _arrow = addImage("arrow", {124, 179});
        _door = addImage("stone34", RESTING_PLACE);
        _btn = addTouchSquare({265, 189, 43, 43});
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        ALevel::initialize();
    }

    void update(double) override {
        // The min stops the fall at the resting height, as y grows downwards.
        if (!_completed)
            _door->y = std::min(RESTING_PLACE.y, _door->y + 1);
    }

private:
    static constexpr Point RESTING_PLACE{42, 96};
    // This is 96 - 190 = -94. Nine rings without any fall reach -84, so it takes at least ten.
    static constexpr double LIFTED_Y = RESTING_PLACE.y - 190;

    void onBtnTouched() {
        play(Sound::btnClick);
        _door->y -= 20;
        if (_door->y <= LIFTED_Y)
            solve(200ms);
    }

    void cuickComplete() override {
        _btn->removeTouchListener();
        // A slab already higher, say at -104, stays there instead of dropping back to -94.
        _door->y = std::min(_door->y, LIFTED_Y);
        _completed = true;
    }

    void openDoors() override {
        ALevel::openDoors();
        play(Sound::levelCompleted);
        openExit();
    }

    Image* _door = nullptr;  // the slab
    Quad* _btn = nullptr;    // the bell
    bool _completed = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<34>() {
    return std::make_unique<Level34>();
}

}  // namespace quarnith
