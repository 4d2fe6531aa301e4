/*
 * Fades the vines a little with each use of the knife and hides them at the end. Only then do the
 * two pots start to listen, and their touches feed a code of eight knocks that opens the doors.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 39: a knife cuts the vines from the lintel, which shows how to knock on the two pots.
class Level39 final : public SlidingDoorLevel {
public:
    Level39() : SlidingDoorLevel(39) {}

    void initialize() override {
        addScene({});
        _knife = addImage("knife39", {75, 297});
        _vines = addImage("net39", {81, 52});
        _btns = {addTouchSquare({43, 249, 34, 59}), addTouchSquare({243, 249, 34, 59})};
        takeOnTouch(_knife);
        onUse(_knife, _vines, [this] { onVinesTouched(); });
        ALevel::initialize();
    }

private:
    // The values index _btns and are what _clicks compares, so their order must match the squares:
    // tall is the left one, squat the right.
    enum Pot { tall, squat };

    void onVinesTouched() {
        play(Sound::weaponSwipe);
        // From a full alpha of 1, six cuts leave about 0.1 and the seventh takes it below 0.
        _vines->setAlpha(_vines->alpha() - 0.15);
        if (_vines->alpha() > 0)
            return;
        hide(_vines);
        onTouchBegan(_btns, [this](int pot) { onBtnTouched(pot); });
    }

    void onBtnTouched(int pot) {
        play(Sound::knock);
        if (!_clicks.enter(pot))
            return;
        removeTouchListeners(_btns);
        openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        removeTouchListeners({_knife, _vines, _btns[tall], _btns[squat]});
        hide({_knife, _vines});
    }

    Image* _knife = nullptr;
    Image* _vines = nullptr;
    std::array<Quad*, 2> _btns{};  // over the pots
    CodeWindow _clicks{tall, tall, squat, tall, tall, squat, squat, squat};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<39>() {
    return std::make_unique<Level39>();
}

}  // namespace quarnith
