#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr std::array<Point, 4> DIALS{{{117, 110}, {174, 110}, {119, 225}, {178, 224}}};

// Room 69: four dials on the doors continue the rows of numbers on the walls.
class Level69 final : public PartingDoorsLevel {
public:
    Level69() : PartingDoorsLevel(69, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        for (Point corner : DIALS)
            _dials.push_back(addDial({corner.x, corner.y, 33, 34}, 25, 0x000066));
        onCombination(_dials, Sound::btnClick, 300ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_dials);
        _dials.showSolution();
        fadeOut(_dials, 0.3);
    }

    Combination<DigitDial> _dials{4, 8, 1, 3};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<69>() {
    return std::make_unique<Level69>();
}

}  // namespace quarnith
