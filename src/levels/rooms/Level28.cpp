#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

constexpr std::array<Point, 5> GLOWS{
    {{27, 107.3}, {27, 207.3}, {205, 107.3}, {205, 207.3}, {115.25, 256.75}}};
constexpr double BRIGHT = 0.8;

// Room 28: five lamps flare up briefly when touched, and all have to burn at once.
class Level28 final : public SlidingDoorLevel {
public:
    Level28() : SlidingDoorLevel(28) {}

    void initialize() override {
        addScene({});
        for (Point place : GLOWS)
            _bulbs.push_back(addTransparent("item28", place));
        onTouchBegan(_bulbs, [this](int index) { onBulbTouched(_bulbs[index]); });
        ALevel::initialize();
    }

    void update(double) override {
        const auto isBright = [](const Image* bulb) { return bulb->alpha() >= BRIGHT; };
        if (_completed || !std::all_of(_bulbs.begin(), _bulbs.end(), isBright))
            return;
        killTweens(_bulbs);
        setAlphas(_bulbs, 1);
        solve(200ms);
    }

private:
    void onBulbTouched(Image* bulb) {
        const auto dieDown = [this, bulb] {
            tween(bulb, 0.4, {.alpha = 0, .ease = Ease::quartIn});
        };
        tween(bulb, 0.4, {.alpha = 1, .ease = Ease::quartOut, .onComplete = dieDown});
    }

    void cuickComplete() override {
        _completed = true;  // lamps still flaring up after a skip must not open the door again
        removeTouchListeners(_bulbs);
    }

    std::vector<Image*> _bulbs;  // the lamps' flames
    bool _completed = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<28>() {
    return std::make_unique<Level28>();
}

}  // namespace quarnith
