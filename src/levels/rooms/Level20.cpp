/*
 * Swipes are checked one at a time against PATH, with _step as the index of the next one expected.
 * A right swipe lights the arrow of that index, and a wrong one puts out the arrows and starts
 * again. The eighth right swipe in a row solves the room.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 20: eight swipes, in the directions of the arrows round the door.
class Level20 final : public SlidingDoorLevel {
public:
    Level20() : SlidingDoorLevel(20) {}

    void initialize() override {
        addScene({});
        for (const Step& step : PATH)
            _arrows.push_back(addPivoted("item20", step.corner, radians(step.angle)));
        setAlphas(_arrows, 0);
        ALevel::initialize();
        _draggingDoor = addSwipeLayer([this](Direction direction) { onSwiped(direction); });
    }

private:
    struct Step {
        Direction direction;
        // In degrees, clockwise; initialize() converts it to radians.
        double angle;  // of the picture, which points up
        Point corner;
    };
    static constexpr std::array<Step, 8> PATH{{
        {Direction::up, 0, {57, 227}},
        {Direction::left, -90, {51, 184}},
        {Direction::down, 180, {57, 129}},
        {Direction::up, 0, {119, 83}},
        {Direction::down, 180, {170, 83}},
        {Direction::right, 90, {226, 135}},
        {Direction::up, 0, {231, 178}},
        {Direction::left, -90, {226, 232}},
    }};

    void onSwiped(Direction direction) {
        if (direction != PATH[_step].direction) {
            // The wrong swipe is not taken as a new first step. After up and left, another up
            // resets the count, and the player has to swipe up once more to light the first arrow.
            _step = 0;
            fadeOut(_arrows, 0.35);
            return;
        }
        fadeIn(_arrows[_step], 0.35);
        if (++_step < PATH.size()) {
            play(Sound::levelCompleted, 250ms);
        } else {
            solve(0ms);
        }
    }

    void cuickComplete() override { putAway(_draggingDoor); }

    std::vector<Image*> _arrows;
    Quad* _draggingDoor = nullptr;  // the swipe surface
    std::size_t _step = 0;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<20>() {
    return std::make_unique<Level20>();
}

}  // namespace quarnith
