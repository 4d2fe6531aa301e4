/*
 * Takes the disc into the inventory when the touch on it lifts, and only then makes it usable on
 * its transparent twin in the emblem. Using it there plays a sound and calls solve.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 4: the sun disc goes from the wall, through the inventory, in between the emblem's wings.
class Level4 final : public SlidingDoorLevel {
public:
    Level4() : SlidingDoorLevel(4) {}

    void initialize() override {
        addScene({.art = 3, .arrow = {124, 178}, .door = {105, 122}});
        _sun1 = addImage("item3", {251, 174});
        _foldedWings = {addImage("wing3_1", {69, 150}), addMirrored("wing3_1", {161, 150})};
        _spreadWings = {addImage("wing3_2", {38, 155}), addMirrored("wing3_2", {227, 155})};
        hide(_spreadWings);
        // Transparent rather than hidden, because it has to serve as the target for the disc from
        // the wall.
        _sun2 = addTransparent("item3", {115, 113});
        _sun1->setTouchListener([this](const Touch& touch) { onSunTouched(touch); });
        ALevel::initialize();
    }

private:
    void onSunTouched(const Touch& touch) {
        if (!touch.lifted())
            return;
        play(Sound::itemTaken);
        addSlotItem(_sun1, false, 0.71);
        _sun1->removeTouchListener();
        onUse(_sun1, _sun2, [this] {
            play(Sound::itemUsed);
            solve(300ms);
        });
    }

    // The use handler changes no picture itself; the set disc and the spread wings appear here.
    // The wall disc is taken from the slot and also hidden, so this covers a disc that was never
    // picked up.
    void cuickComplete() override {
        removeSlotItem(_sun1);
        hide(_sun1);
        _sun2->setAlpha(1);
        putOnDoor(_sun2);
        hide(_foldedWings);
        show(_spreadWings);
        removeTouchListeners({_sun1, _sun2});
    }

    Image* _sun1 = nullptr;  // on the wall
    Image* _sun2 = nullptr;  // in the emblem
    std::array<Image*, 2> _foldedWings{};
    std::array<Image*, 2> _spreadWings{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<4>() {
    return std::make_unique<Level4>();
}

}  // namespace quarnith
