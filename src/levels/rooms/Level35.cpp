/*
 * Registers four heads with their targets in one Placement, which the drag handling and
 * cuickComplete both use. When all are placed, the doors open after a short delay.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 35: four heads are dragged from the floor onto their own statues.
class Level35 final : public SlidingDoorLevel {
public:
    Level35() : SlidingDoorLevel(35) {}

    void initialize() override {
        addScene({});
        // The first point is where the head lies and the second is its target. From left to right
        // the targets belong to heads 3, 1, 4 and 2, so the floor order is no guide.
        _items.add(addImage("item35_1", {51, 315}), {109, 244}, TOLERANCE);
        _items.add(addImage("item35_2", {108, 315}), {220, 246}, TOLERANCE);
        _items.add(addImage("item35_3", {164, 315}), {52, 245}, TOLERANCE);
        _items.add(addImage("item35_4", {221, 315}), {163, 243}, TOLERANCE);
        onDragAndSnap(_items, {.zoom = 1,
                               .zoomTime = 0.15,
                               .sound = Sound::bookClose,
                               .glideTime = 0,
                               .onAllPlaced = [this] { openDoorsAfter(100ms); }});
        ALevel::initialize();
    }

private:
    static constexpr double TOLERANCE = 15.001;  // exactly 15 off still fits

    void cuickComplete() override { settle(_items); }

    Placement _items;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<35>() {
    return std::make_unique<Level35>();
}

}  // namespace quarnith
