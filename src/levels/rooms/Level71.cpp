#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr Point CORNERS[] = {{16, 87}, {16, 178}, {243, 87}, {243, 178}};

// Room 71: four discs are turned until their figures stand like their shadows on the doors.
class Level71 final : public PartingDoorsLevel {
public:
    Level71() : PartingDoorsLevel(71) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < 4; ++i)
            _items.push_back(addTurning(numbered("item", i + 1), CORNERS[i], 8));
        onTurning(_items, 0.35, 300ms, [this](int i) { return angleOf(*_items[i]); });
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_items); }

    Combination<TurningPiece> _items{0, 4, 0, 6};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<71>() {
    return std::make_unique<Level71>();
}

}  // namespace quarnith
