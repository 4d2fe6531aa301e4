/*
 * Six tiles each step through the same six pictures, and the right combination of them opens the
 * door. The panel only hides the clue: it can be dragged sideways, and its position has no bearing
 * on the solution.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

constexpr int TILE_COUNT = 6;

// Room 27: a sliding panel hides the row of pictures that six tiles have to show.
class Level27 final : public SlidingDoorLevel {
public:
    Level27() : SlidingDoorLevel(27) {}

    void initialize() override {
        addScene({});
        for (int i = 0; i < TILE_COUNT; ++i) {
            _items.push_back(
                addCycle({"item27_1", "item27_2", "item27_3", "item27_4", "item27_5", "item27_6"},
                         {54.0 + 40 * i, 271}));
            // The tiles start alike. The fourth already has the value wanted by _items, so the
            // other five need changing.
            _items.back()->setValue(5);
        }
        _panel = addImage("panel27", {85, 114});
        onCombination(_items, SILENT, 200ms);
        onDrag(_panel,
               {.zoom = {}, .sidewaysOnly = true, .onMove = [this](int) { keepPanelOnRail(); }});
        ALevel::initialize();
    }

private:
    void keepPanelOnRail() {
        // Applied on each move, this keeps the whole panel within the room's width: dragged to x =
        // -12, it goes back to 0.
        _panel->x = std::clamp(_panel->x, 0.0, ROOM_AREA.width - _panel->width());
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        putAway(_panel);
    }

    Combination<PictureCycle> _items{4, 1, 2, 5, 0, 3};
    Image* _panel = nullptr;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<27>() {
    return std::make_unique<Level27>();
}

}  // namespace quarnith
