/*
 * Counts wipes of a cloth over dust, then gives the spot its touch listener. From then on touches
 * set or clear the held finger, while update does the counting, one step per tick.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 30: the statue's shoulder is dusted, and then the handprint on the door is held.
class Level30 final : public SlidingDoorLevel {
public:
    Level30() : SlidingDoorLevel(30) {}

    void initialize() override {
        addScene({});
        _cloth = addImage("rug30", {78, 310});
        Image* dust = addImage("dust30", {210, 97});
        _spot = addImage("spot30", {118, 172});
        takeOnTouch(_cloth);
        onWipe(this, {.tool = _cloth,
                      .dust = dust,
                      .wipes = 10,
                      .distance = 80,
                      .area = Rect{225, 130, 65, 140},
                      .onClean = [this] { wakeSpot(); }});
        ALevel::initialize();
    }

    void update(double) override {
        if (_holdingFinger)
            holdOn();
    }

private:
    // A double, so that the division in holdOn keeps its fraction; with an int, 1 / 180 would be 0
    // and the spot would not fade until the last tick.
    static constexpr double HOLD_TICKS = 180;

    void wakeSpot() {
        _spot->setTouchListener([this](const Touch& touch) { onHandTouched(touch); });
    }

    void onHandTouched(const Touch& touch) {
        if (touch.began()) {
            _holdingFinger = touch.id;
            _step = 0;
        } else if (touch.ended() && _holdingFinger == touch.id) {
            _holdingFinger.reset();
            _spot->setAlpha(1);
        }
    }

    void holdOn() {
        // After 90 ticks the alpha is 1 - 90 / 180 = 0.5, and at 180 it reaches 0 and the doors
        // open.
        _spot->setAlpha(1 - ++_step / HOLD_TICKS);
        if (_step < HOLD_TICKS)
            return;
        _spot->removeTouchListener();
        // Without this reset, update would call holdOn again on the next tick and open the doors
        // repeatedly.
        _holdingFinger.reset();
        openDoors();
    }

    void cuickComplete() override {
        removeTouchListeners({_cloth, _spot, this});
        hide(_spot);
        _holdingFinger.reset();
    }

    Image* _cloth = nullptr;
    Image* _spot = nullptr;
    // Empty means that no finger is down; an id of 0 still counts as a hold.
    std::optional<int> _holdingFinger;
    int _step = 0;  // ticks for which the spot has been held
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<30>() {
    return std::make_unique<Level30>();
}

}  // namespace quarnith
