#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 5: shaking breaks the pot that stands against the door, which then opens at a touch.
class Level5 final : public SlidingDoorLevel {
public:
    Level5() : SlidingDoorLevel(5) {}

    void initialize() override {
        addScene({.arrow = {132, 183}, .door = {106, 115}});
        _glass = addImage("item5", {120, 224});
        _brokenGlass = addHidden("brokenItem5", {100, 277});
        onShake(4, [this] { breakPot(); });
        ALevel::initialize();
    }

private:
    void breakPot() {
        play(Sound::potBreak);
        cuickComplete();
        onTouchBegan(_doorCnt, [this] { openDoors(); });
    }

    void cuickComplete() override {
        removeAccelerometerListener();
        hide(_glass);
        show(_brokenGlass);
    }

    void openDoors() override {
        SlidingDoorLevel::openDoors();
        _doorCnt->removeTouchListener();
    }

    Image* _glass = nullptr;  // the pot
    Image* _brokenGlass = nullptr;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<5>() {
    return std::make_unique<Level5>();
}

}  // namespace quarnith
