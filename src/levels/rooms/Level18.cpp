#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 18: a shake clears the statue away from a grid of colour buttons.
class Level18 final : public SlidingDoorLevel {
public:
    Level18() : SlidingDoorLevel(18) {}

    void initialize() override {
        addScene({.door = {111, 140}});
        for (const double y : {161, 202, 246}) {
            for (const double x : {119, 152, 184})
                _hearts.push_back(
                    addCycle({"blueItem18", "yellowItem18", "greenItem18", "redItem18"}, {x, y}));
        }
        onCombination(_hearts, Sound::btnClick, 0ms);
        _knight = addImage("statue18", {96, 94});
        onShake(1, [this] { fadeOut(_knight, 0.35); });
        ALevel::initialize();
    }

private:
    enum Colour { blue, yellow, green, red };

    void cuickComplete() override {
        removeAccelerometerListener();
        putAway(_knight);
        removeTouchListeners(_hearts);
        fadeOut(_hearts, 0.2);
    }

    // The buttons, row by row.
    Combination<PictureCycle> _hearts{green, red, blue, red, blue, yellow, yellow, green, red};
    Image* _knight = nullptr;  // the statue
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<18>() {
    return std::make_unique<Level18>();
}

}  // namespace quarnith
