/*
 * Each tap moves a stone up or down and feeds its index to a code window. When the window reports
 * a match, the hidden key appears; it can then be taken and used on either door.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr double LIFT = 40;

// Room 89: three stones, tapped in the order of the signs on the doors, give up the doors' key.
class Level89 final : public PartingDoorsLevel {
public:
    Level89() : PartingDoorsLevel(89) {}

    void initialize() override {
        addScene();
        _key = addHidden("key89", {47, 285});
        _items = {addImage("rock1_89", {28, 253}), addImage("rock2_89", {118, 256}),
                  addImage("rock3_89", {218, 259})};
        takeOnTouch(_key);
        onTouchBegan(_items, [this](int stone) { onItemTouched(stone); });
        onUse(_key, {_leftDoor, _rightDoor}, [this] { solve(0ms); });
        ALevel::initialize();
    }

private:
    void onItemTouched(int stone) {
        play(Sound::stoneFall, 600ms);
        // Taps alternate between up and down by the same 40 points, so a stone has just two
        // heights. They are for show, as only the order of the taps is judged.
        _items[stone]->y += _lifted[stone] ? LIFT : -LIFT;
        _lifted[stone] = !_lifted[stone];
        if (_clicks.enter(stone))
            show(_key);
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        removeTouchListeners({_key, _leftDoor, _rightDoor});
        removeSlotItem(_key);
    }

    Image* _key = nullptr;
    std::array<Image*, 3> _items{};
    std::array<bool, 3> _lifted{};
    // Nine taps, three for each stone, so a faultless first try leaves all three raised.
    CodeWindow _clicks{0, 2, 0, 1, 2, 1, 2, 1, 0};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<89>() {
    return std::make_unique<Level89>();
}

}  // namespace quarnith
