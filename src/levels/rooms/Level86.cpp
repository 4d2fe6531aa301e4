/*
 * Tools hang at the very places they must return to. A shake drops them to the floor, the end of
 * the fall makes them draggable, and putting the last one back opens the doors.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

struct Tool {
    Point place;
    Point floor;
};

constexpr Tool TOOLS[] = {{{32, 95}, {251, 300}},   {{32, 160}, {211, 331}},
                          {{32, 221}, {93, 334}},   {{264, 95}, {54, 299}},
                          {{264, 160}, {179, 293}}, {{264, 221}, {116, 291}}};

// Room 86: a shake brings six tools off the walls, and each has to be put back.
class Level86 final : public PartingDoorsLevel {
public:
    Level86() : PartingDoorsLevel(86) {}

    void initialize() override {
        addScene();
        // The same point is given as the start and as the goal.
        for (int i = 0; i < std::ssize(TOOLS); ++i)
            _items.add(addImage(numbered("item", i + 1), TOOLS[i].place), TOOLS[i].place, 10);
        onShake(2, [this] { dropItems(); });
        ALevel::initialize();
    }

private:
    void dropItems() {
        play(Sound::sharpTick, 400ms);
        for (int i = 0; i < std::ssize(TOOLS); ++i) {
            TweenTo fall{.position = TOOLS[i].floor};
            // All falls take the same 0.4 seconds, so the last tool's callback speaks for all. On
            // every tool it would set up the dragging six times.
            if (_items[i] == _items.back())
                fall.onComplete = [this] { onLanded(); };
            tween(_items[i], 0.4, fall);
        }
    }

    // Dragging starts only now, because before the fall each tool is already at its goal.
    void onLanded() {
        onDragAndSnap(
            _items, {.zoom = 1.3, .zoomTime = 0.15, .sound = Sound::bookHit, .onAllPlaced = [this] {
                         openDoorsAfter(200ms);
                     }});
    }

    void cuickComplete() override {
        // The room can be completed before any shake, and a later one must not drop the settled
        // tools.
        removeAccelerometerListener();
        settle(_items);
    }

    Placement _items;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<86>() {
    return std::make_unique<Level86>();
}

}  // namespace quarnith
