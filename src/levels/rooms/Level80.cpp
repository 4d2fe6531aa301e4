/*
 * Four tiles step through pictures and are compared with a fixed combination, while a sponge, once
 * taken, wipes dust off a separate area. The tiles are set up from the start, so the wiping only
 * uncovers the hint and is no condition of solving.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 80: a sponge wipes the dust off the lintel, which tells how to set four tiles.
class Level80 final : public PartingDoorsLevel {
public:
    Level80() : PartingDoorsLevel(80, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        // The rows form the outer loop, which gives the tiles the order that the solution in
        // _items is written in.
        for (const double y : {157, 213}) {
            for (const double x : {132, 190})
                _items.push_back(addTile({x, y}));
        }
        onCombination(_items, Sound::itemUsed, 300ms, [this](int) { return valuesOf(_items); });
        _sponge = addImage("sponge80", {229, 308});
        takeOnTouch(_sponge);
        onWipe(this, {.tool = _sponge,
                      .dust = addImage("dust80", {108, 63}),
                      .wipes = 5,
                      .distance = 80,
                      .area = Rect{107, 58, 118, 40}});
        ALevel::initialize();
    }

private:
    // These values run in step with the picture list in addTile, so water, 3, goes with item2_80.
    enum Symbol { ankh, moon, pyramid, water };

    PictureCycle* addTile(Point center) {
        PictureCycle* tile = addCycle({"item1_80", "item3_80", "item4_80", "item2_80"}, {});
        // All four start on water, which is right for the third tile alone.
        tile->setValue(water);
        tile->setCenter(center);
        return tile;
    }

    void cuickComplete() override {
        // The wiping was registered on the level itself, hence `this`.
        removeTouchListeners({this, _sponge});
        removeTouchListeners(_items);
        removeSlotItem(_sponge);
        fadeOut(_items, 0.3);
    }

    Combination<PictureCycle> _items{ankh, moon, water, pyramid};  // the tiles, row by row
    Image* _sponge = nullptr;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<80>() {
    return std::make_unique<Level80>();
}

}  // namespace quarnith
