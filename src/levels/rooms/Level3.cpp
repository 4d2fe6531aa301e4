/*
 * Lets the player drag a loose wing towards a fixed place and checks the distance on drag moves.
 * Once the wing snaps in, a touch on it or on the square over the lion plays the knock and calls
 * solve.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 3: the lion emblem gets its missing wing back, and then serves as a knocker.
class Level3 final : public SlidingDoorLevel {
public:
    Level3() : SlidingDoorLevel(3) {}

    void initialize() override {
        addScene({.art = 2, .bgTop = 57, .arrow = {127, 176}, .door = {114, 121}});
        _lion = addTouchSquare({149, 84, 27, 27});
        _ring = addImage("wing2", {212, 309});
        onDrag(_ring, {.zoom = 1.1,
                       .zoomTime = 0.15,
                       .zoomShift = false,
                       .onMove = [this](int) { snapWhenNear(); },
                       .onDrop = [this](int) { zoomOutItem(_ring); }});
        ALevel::initialize();
    }

private:
    static constexpr Point PLACE{165, 86};

    // A move that ends too far from PLACE changes nothing, so the drag simply goes on.
    void snapWhenNear() {
        if (!_ring->position().isNear(PLACE, 10))
            return;
        play(Sound::itemUsed);
        zoomOutItem(_ring, 0);
        _ring->setPosition(PLACE);
        // The knock is armed only here, so touching the lion before the wing is set does nothing.
        onTouchBegan({_ring, _lion}, [this] { onLionTouched(); });
    }

    void onLionTouched() {
        play(Sound::knock);
        solve(200ms);
    }

    void cuickComplete() override { removeTouchListeners({_ring, _lion}); }

    Quad* _lion = nullptr;
    Image* _ring = nullptr;  // the loose wing
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<3>() {
    return std::make_unique<Level3>();
}

}  // namespace quarnith
