#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 35: four heads are dragged from the floor onto their own statues.
class Level35 final : public SlidingDoorLevel {
public:
    Level35() : SlidingDoorLevel(35) {}

    void initialize() override {
        addScene({});
        _items.add(addImage("item35_1", {51, 315}), {109, 244}, TOLERANCE);
        _items.add(addImage("item35_2", {108, 315}), {220, 246}, TOLERANCE);
        _items.add(addImage("item35_3", {164, 315}), {52, 245}, TOLERANCE);
        _items.add(addImage("item35_4", {221, 315}), {163, 243}, TOLERANCE);
        onDrag(_items, {.zoom = 1, .onDrop = [this](int index) { onItemDropped(index); }});
        ALevel::initialize();
    }

private:
    static constexpr double TOLERANCE = 15.001;  // exactly 15 off still fits

    void onItemDropped(int index) {
        DisplayObject* head = _items[index];
        if (!_items.drop(index))
            return zoomOutItem(head);
        play(Sound::bookClose);
        killTweens(head);
        head->setPosition(_items.place(index));
        if (_items.isSolved())
            openDoorsAfter(100ms);
    }

    void cuickComplete() override {
        killTweens(_items);
        _items.showSolution();
    }

    Placement _items;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<35>() {
    return std::make_unique<Level35>();
}

}  // namespace quarnith
