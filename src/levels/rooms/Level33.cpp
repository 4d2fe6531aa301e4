/*
 * Moves two screws from the door into the inventory with a screwdriver, then from the inventory
 * into two brackets. The selected slot item links the two halves: a touched bracket takes
 * whichever screw is selected, and the second one set calls solve.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 33: two screws are pried off the door and set into the brackets beside it.
class Level33 final : public SlidingDoorLevel {
public:
    Level33() : SlidingDoorLevel(33) {}

    void initialize() override {
        addScene({.door = {97, 63}});
        _doorCnt->clip.reset();
        _screws = {addImage("item33_1", {117, 174}), addImage("item33_1", {176, 174})};
        _screwDriver = addImage("item33_2", {163, 327});
        _spots = {addTouchSquare({51, 157, 53, 81}), addTouchSquare({220, 157, 53, 81})};
        takeOnTouch(_screwDriver);
        onUse(_screwDriver, _screws, [this](int index) { pry(_screws[index]); });
        onTouchBegan(_spots, [this](int index) { onSpotTouched(_spots[index]); });
        ALevel::initialize();
    }

private:
    // Losing its listener keeps a screw from being pried off twice.
    void pry(Image* screw) {
        play(Sound::itemTaken);
        addSlotItem(screw);
        screw->removeTouchListener();
    }

    void onSpotTouched(Quad* spot) {
        DisplayObject* held = getSelectedSlotItem();
        // Any other selection, such as the screwdriver or null, fails both comparisons and leaves
        // the bracket waiting.
        if (held != _screws[0] && held != _screws[1])
            return;
        play(Sound::itemUsed);
        setScrew(held, spot);
        if (++_step == 2)
            solve(100ms);
    }

    // The bracket's listener goes too, so it can't be filled or counted twice. The offset puts the
    // screws at x 65 and 234. Both share one texture, so either may go into either bracket.
    void setScrew(DisplayObject* screw, Quad* spot) {
        removeSlotItem(screw, false);
        screw->setScale(1);
        screw->setPosition({spot->x + 14, 155});
        removeTouchListeners({screw, spot});
    }

    void cuickComplete() override {
        _screwDriver->removeTouchListener();
        setScrew(_screws[0], _spots[0]);
        setScrew(_screws[1], _spots[1]);
    }

    // The tall leaf rises out through the top of the room.
    void openDoors() override { slideDoorTo(-110 - _doorCnt->y); }

    std::array<Image*, 2> _screws{};
    Image* _screwDriver = nullptr;
    std::array<Quad*, 2> _spots{};
    int _step = 0;  // screws set
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<33>() {
    return std::make_unique<Level33>();
}

}  // namespace quarnith
