/*
 * Nine pictures share one place on the door, and update() shows them in turn, counting frames
 * rather than seconds. The plaques are touch squares listed in the same order as the pictures, so
 * the code is simply 1 to 9. The cycle runs only while _started is set, from the end of
 * initialize() until the room is completed.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

constexpr int ITEM_COUNT = 9;
constexpr int FRAMES_PER_ITEM = 40;
constexpr std::array<Point, ITEM_COUNT> PLAQUES{{{75, 70},
                                                 {264, 219},
                                                 {192, 70},
                                                 {8, 102},
                                                 {8, 219},
                                                 {132, 70},
                                                 {264, 102},
                                                 {8, 160},
                                                 {264, 160}}};
constexpr Rect DOOR_FRAME{132, 175, 54, 54};

// Room 23: the door shows nine treasures in turn, and their plaques are touched in that order.
class Level23 final : public SlidingDoorLevel {
public:
    Level23() : SlidingDoorLevel(23) {}

    void initialize() override {
        addScene({});
        for (int i = 0; i < ITEM_COUNT; ++i) {
            Image* item = addHidden("item23_" + std::to_string(i + 1), {});
            // Centring lets pictures of different sizes share the middle of the frame, (159, 202).
            item->setCenter(DOOR_FRAME.center());
            _fruits[i] = item;
        }
        for (Point plaque : PLAQUES)
            _hits.push_back(addTouchSquare({plaque.x, plaque.y, 47, 47}));
        // The indices of _hits start at 0 but the code starts at 1, so the first plaque has to
        // count as 1.
        onCode(_hits, _clicks, 200ms, FROM_ONE);
        ALevel::initialize();
        // This comes last because update() uses the pointers in _fruits, which are null until the
        // loop above has filled them.
        _started = true;
    }

    void update(double) override {
        if (!_started || ++_interval < FRAMES_PER_ITEM)
            return;
        _interval = 0;
        _fruits[_step]->visible = false;
        // _step starts at 8, so the first change, on the fortieth counted frame, wraps round to 0
        // and shows the first treasure.
        _step = (_step + 1) % ITEM_COUNT;
        _fruits[_step]->visible = true;
    }

private:
    void cuickComplete() override {
        // Otherwise update() would soon show another treasure after they have been hidden.
        _started = false;
        removeTouchListeners(_hits);
        hide(_fruits);
    }

    std::array<Image*, ITEM_COUNT> _fruits{};  // the treasures on the door
    std::vector<Quad*> _hits;
    CodeWindow _clicks{1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool _started = false;
    int _interval = 0;           // frames since the door's picture changed
    int _step = ITEM_COUNT - 1;  // the picture shown last
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<23>() {
    return std::make_unique<Level23>();
}

}  // namespace quarnith
