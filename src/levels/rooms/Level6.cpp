/*
 * Touches keep count of the fingers on the button, and update() turns that count into the door's
 * alpha, frame by frame. At alpha 0 the room is solved, and openDoors() shows the arrow that was
 * hidden at the start.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 6: the door fades away while the handprint above it is held, and comes back when let go.
class Level6 final : public SlidingDoorLevel {
public:
    Level6() : SlidingDoorLevel(6) {}

    void initialize() override {
        addScene({.arrow = {128, 183}, .door = {104, 128}});
        hide(_arrow);
        _btn = addTouchSquare({130, 75, 55, 51});
        _btn->setTouchListener([this](const Touch& touch) { onBtnTouched(touch); });
        ALevel::initialize();
    }

    void update(double) override {
        if (doorsOpened())
            return;
        // From alpha 1 a full fade takes 182 frames (1 / 0.0055); the way back takes 67.
        _doorCnt->setAlpha(_doorCnt->alpha() + (_fingersDown > 0 ? -FADE : RETURN));
        if (_doorCnt->alpha() <= 0)
            solve(0ms);
    }

private:
    // Alpha per frame.
    static constexpr double FADE = 0.0055;
    static constexpr double RETURN = 0.015;

    void onBtnTouched(const Touch& touch) {
        // A second finger only raises the count, so a single chain of vibrations runs until the
        // last finger lifts.
        if (touch.began() && ++_fingersDown == 1)
            vibrate();
        else if (touch.ended() && --_fingersDown == 0)
            cancel(_vibrateIntervalId);
    }

    void vibrate() {
        services().vibrate(400ms);
        // Each pulse books the next, and the id is renewed so that cancel() meets the pending one.
        _vibrateIntervalId = after(500ms, [this] { vibrate(); });
    }

    void cuickComplete() override {
        // A finger may still be down, and without the listener its lifting could no longer stop
        // the vibration.
        cancel(_vibrateIntervalId);
        _btn->removeTouchListener();
        hide(_doorCnt);
    }

    // There is no leaf left to slide.
    void openDoors() override {
        ALevel::openDoors();
        play(Sound::knock);
        show(_arrow);
        openExit();
    }

    Quad* _btn = nullptr;
    int _fingersDown = 0;
    TimerId _vibrateIntervalId{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<6>() {
    return std::make_unique<Level6>();
}

}  // namespace quarnith
