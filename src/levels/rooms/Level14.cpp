/*
 * Each touch sends a scarab one hop along its own row of POSITIONS, and each row ends at NEST.
 * onButterflyTouched starts a hop and counts it, and onLanded ends it and fades out a scarab that
 * has reached the nest. The two share _flying and _steps, which are indexed like _butterflies.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 14: three flying scarabs are chased, hop by hop, into their nest on the door.
class Level14 final : public SlidingDoorLevel {
public:
    Level14() : SlidingDoorLevel(14) {}

    void initialize() override {
        addScene({});
        _butterflies = {addButterfly({33, 191}, 20), addButterfly({163, 87}, 21),
                        addButterfly({290, 196}, 22)};
        onTouchBegan(_butterflies, [this](int index) { onButterflyTouched(index); });
        ALevel::initialize();
    }

private:
    static constexpr int HOPS = 4;
    static constexpr Point NEST{157, 195};
    static constexpr Point POSITIONS[3][HOPS]{{{69, 93}, {225, 179}, {78, 254}, NEST},
                                              {{83, 200}, {214, 250}, {94, 107}, NEST},
                                              {{185, 298}, {246, 89}, {257, 254}, NEST}};

    // The rotation that points a scarab, which is drawn head down, along this move.
    static double getAngle(Point from, Point to) {
        // On a screen whose y grows downwards, a move straight down gives 0, the way the scarab is
        // drawn. The first scarab's first hop, from (33, 191) to (69, 93), gives atan2(-36, -98),
        // about -160 degrees: up and slightly to the right.
        return std::atan2(from.x - to.x, to.y - from.y);
    }

    MovieClip* addButterfly(Point center, double framesPerSecond) {
        MovieClip* butterfly = addCycle({"bug14_1", "bug14_2", "bug14_3", "bug14_2"}, {});
        butterfly->centerPivot();
        butterfly->setPosition(center);
        animate(butterfly, framesPerSecond);
        return butterfly;
    }

    void onButterflyTouched(int index) {
        // A touch in mid-flight would start a hop from a passing point, and one after the last hop
        // would read past the end of the row.
        if (_flying[index] || _steps[index] == HOPS)
            return;
        _flying[index] = true;
        MovieClip* butterfly = _butterflies[index];
        // The fourth touch reads index 3, the nest, and leaves the count at HOPS.
        const Point target = POSITIONS[index][_steps[index]++];
        tween(butterfly, 0.45, {.rotation = getAngle(butterfly->position(), target)});
        // The axes have separate tweens because only y takes the backOut ease. One of them carries
        // onComplete, so a hop lands once.
        tween(butterfly, 0.8, {.y = target.y, .ease = Ease::backOut});
        tween(butterfly, 0.8, {.x = target.x, .onComplete = [this, index] { onLanded(index); }});
        // This counts hops started, so it comes true as the last scarab takes off; the delay of
        // 1000 ms outlasts its flight of 0.8 s.
        if (_steps == std::array{HOPS, HOPS, HOPS})
            openDoorsAfter(1000ms);
    }

    void onLanded(int index) {
        _flying[index] = false;
        if (_steps[index] < HOPS)
            return;
        _butterflies[index]->touchable = false;  // the nest lies over the exit arrow
        tween(_butterflies[index], 0.35, {.scale = 0.2, .alpha = 0});
    }

    void cuickComplete() override { putAway(_butterflies); }

    std::array<MovieClip*, 3> _butterflies{};  // the scarabs
    std::array<int, 3> _steps{};               // hops started
    std::array<bool, 3> _flying{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<14>() {
    return std::make_unique<Level14>();
}

}  // namespace quarnith
