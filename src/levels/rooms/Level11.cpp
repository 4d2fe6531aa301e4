/*
 * Lets a dragged item be set into the door as soon as it comes near its place, without waiting for
 * the finger to lift. The item then rides on the leaf while a timer opens it; the rug moves
 * independently.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 11: the ankh is snatched from under a flying rug and set into the door.
class Level11 final : public SlidingDoorLevel {
public:
    Level11() : SlidingDoorLevel(11) {}

    void initialize() override {
        addScene({.arrow = {126, 176}});
        _magnifier = addImage("item11", {144, 303});
        _rug = addImage("rug11", {83, 285});
        onDrag(_magnifier, {.onMove = [this](int) { snapWhenNear(); },
                            .onDrop = [this](int) { zoomOutItem(_magnifier); }});
        onTouchBegan(_rug, [this] { onRugTouched(); });
        ALevel::initialize();
    }

private:
    static constexpr Point PLACE{144, 199};

    void onRugTouched() {
        // A touch in flight would start a second tween against the first. The flag clears after
        // the yoyo has brought the rug back down.
        if (_rugFlying)
            return;
        _rugFlying = true;
        const Action onLanded = [this] { _rugFlying = false; };
        tween(_rug, 0.4,
              {.y = 235, .scaleY = 0.75, .repeat = 1, .yoyo = true, .onComplete = onLanded});
    }

    void snapWhenNear() {
        if (!_magnifier->position().isNear(PLACE, 6))
            return;
        play(Sound::bookClose);
        setIntoDoor();
        // Not solve, which would run the quick completion and take the rug's listener away.
        openDoorsAfter(300ms);  // the rug can still be lifted
    }

    void setIntoDoor() {
        putOnDoor(_magnifier);
        // Now a child of the leaf, the item needs leaf coordinates: (144, 199) less the door's
        // (104, 127) is (40, 72).
        settle(_magnifier, PLACE - _doorCnt->position());
    }

    void cuickComplete() override {
        setIntoDoor();
        _rug->removeTouchListener();
    }

    Image* _magnifier = nullptr;  // the ankh
    Image* _rug = nullptr;
    bool _rugFlying = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<11>() {
    return std::make_unique<Level11>();
}

}  // namespace quarnith
