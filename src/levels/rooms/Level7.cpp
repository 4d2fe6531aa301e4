#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 7: tilting rolls two orbs along their grooves; both must rest in the statue's ring.
class Level7 final : public SlidingDoorLevel {
public:
    Level7() : SlidingDoorLevel(7) {}

    void initialize() override {
        addScene({.arrow = {128, 183}});
        _gargoyle = addImage("statue7", {129, 86});
        _ball1 = addImage("ball7", {267, SPOT.y});
        _ball2 = addImage("ball7", {SPOT.x, 295});
        ALevel::initialize();
    }

    void update(double) override {
        if (_finished)
            return;
        steer();
        if (isOnSpot(_ball1) && isOnSpot(_ball2)) {
            if (!_vibrating)
                vibrate();
            ++_channeling;
        } else {
            stopVibrating();
            _channeling = std::max(0, _channeling - 2);
        }
        if (_channeling == FRAMES_TO_HOLD)
            solve(300ms);
    }

private:
    static constexpr Point SPOT{128, 77};
    static constexpr Size FIELD{320, 368};
    static constexpr double SPEED = 3;  // points per frame at 1 g
    static constexpr int FRAMES_TO_HOLD = 180;

    static bool isOnSpot(const Image* ball) { return ball->position().isNear(SPOT, 3); }

    void steer() {
        const Acceleration& tilt = acceleration();
        _ball1->x = std::clamp(_ball1->x - SPEED * tilt.x, 0.0, FIELD.width - _ball1->width());
        _ball2->y = std::clamp(_ball2->y + SPEED * tilt.y, 0.0, FIELD.height - _ball2->height());
    }

    // Only a hum: a real vibration would jog the orbs.
    void vibrate() {
        _vibrating = true;
        play(Sound::iceSpell);
        _vibrateIntervalId = after(500ms, [this] { vibrate(); });
    }

    void stopVibrating() {
        _vibrating = false;
        cancel(_vibrateIntervalId);
    }

    void cuickComplete() override {
        _finished = true;
        stopVibrating();
        fadeOut({_ball1, _ball2, _gargoyle}, 0.35);
    }

    Image* _gargoyle = nullptr;  // the statue
    Image* _ball1 = nullptr;     // rolls sideways
    Image* _ball2 = nullptr;     // rolls up and down
    int _channeling = 0;         // frames on the spot, less two for each frame off it
    bool _finished = false;
    bool _vibrating = false;
    TimerId _vibrateIntervalId{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<7>() {
    return std::make_unique<Level7>();
}

}  // namespace quarnith
