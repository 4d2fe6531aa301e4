/*
 * Fills the doors with six rows of four toggles and hands them to onCombination() with the wanted
 * pattern. The grid and the pattern are tied only by their order.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 72: the stars of the two sky charts are lit in the sockets on the doors.
class Level72 final : public PartingDoorsLevel {
public:
    Level72() : PartingDoorsLevel(72) {}

    void initialize() override {
        addScene();
        for (const double top : {106.0, 131.5, 157.5, 183.0, 209.0, 234.5}) {
            for (const double left : {108.0, 135.5, 164.5, 192.0})
                _items.push_back(addToggle("star72", {left, top}));
        }
        onCombination(_items, Sound::itemUsed, 250ms);
        ALevel::initialize();
        _coinIcon->x = -5;
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_items, 0.25);
    }

    // Entries run left to right, then down, like the loops in initialize(). Entry 2 * 4 + 3 = 11
    // is a 1, so the star at {192.0, 157.5} must be lit; swapping the loops would scramble the
    // pattern.
    Combination<Toggle> _items{1, 0, 1, 0,  //
                               0, 1, 0, 0,  //
                               0, 0, 0, 1,  //
                               0, 0, 1, 0,  //
                               0, 1, 0, 0,  //
                               1, 0, 0, 1};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<72>() {
    return std::make_unique<Level72>();
}

}  // namespace quarnith
