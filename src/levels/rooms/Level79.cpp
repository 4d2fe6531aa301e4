/*
 * Tilt drives a magnet between the two ends of a shaft, one step a tick. Reaching the top catches
 * the key, whose height is from then on worked out from the magnet's. Back at the foot the
 * steering ends for good, and the key becomes an item to take and use on the lock.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr double SHAFT_TOP = 81;
constexpr double SHAFT_FOOT = 298;
constexpr double KEY_ABOVE_MAGNET = 13;
constexpr double SPEED = 3;  // points a tick for each g

// Room 79: tilting sends a magnet up a barred shaft, to fetch the key down.
class Level79 final : public PartingDoorsLevel {
public:
    Level79() : PartingDoorsLevel(79, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        // It starts at 81 - 13 = 68, just where the magnet will carry it from, so it does not jump
        // when caught.
        _key = addImage("key79", {42, SHAFT_TOP - KEY_ABOVE_MAGNET});
        _magnet = addImage("magnet79", {21, SHAFT_FOOT});
        _magnet->touchable = false;  // it overlaps the key
        addImage("bars79", {12, 58});
        _lock = addImage("lock79", {142, 157});
        onUse(_key, _lock, [this] { solve(300ms); });
        ALevel::initialize();
    }

    void update(double) override {
        if (!_steering)
            return;
        // The clamp yields the bound itself at either end, so the exact comparisons below are
        // dependable. A reading of 0.5 moves the magnet 1.5 points.
        _magnet->y = std::clamp(_magnet->y + SPEED * acceleration().y, SHAFT_TOP, SHAFT_FOOT);
        if (!_keyCaught && _magnet->y == SHAFT_TOP) {
            _keyCaught = true;
            play(Sound::itemTaken);
        }
        if (!_keyCaught)
            return;
        _key->y = _magnet->y - KEY_ABOVE_MAGNET;
        if (_magnet->y == SHAFT_FOOT) {
            _steering = false;
            takeOnTouch(_key);
        }
    }

private:
    void cuickComplete() override {
        _steering = false;
        removeTouchListeners({_key, _lock});
        removeSlotItem(_key);
        fadeOut(_lock, 0.3);
    }

    Image* _key = nullptr;
    Image* _magnet = nullptr;
    Image* _lock = nullptr;
    bool _steering = true;
    bool _keyCaught = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<79>() {
    return std::make_unique<Level79>();
}

}  // namespace quarnith
