/*
 * Five knives with eight positions each are compared with a fixed combination. Turning works from
 * the angle of each knife, looked up by its index.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr Point CENTERS[] = {{45, 117}, {45, 210}, {160, 149}, {275, 117}, {275, 210}};

// Room 85: five knives are turned until each points at its scorpion.
class Level85 final : public PartingDoorsLevel {
public:
    Level85() : PartingDoorsLevel(85) {}

    void initialize() override {
        addScene();
        for (Point center : CENTERS) {
            _items.push_back(addTurning("knife85", {}, 8));
            _items.back()->setPosition(center);
        }
        onTurning(_items, 0.35, 300ms, [this](int i) { return angleOf(*_items[i]); });
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
    }

    // One position from 0 to 7 for each knife, in the order of CENTERS: the knife at (160, 149)
    // wants 6.
    Combination<TurningPiece> _items{2, 0, 6, 4, 2};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<85>() {
    return std::make_unique<Level85>();
}

}  // namespace quarnith
