#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 68: two dials take the missing capstones of two pyramids of sums.
class Level68 final : public PartingDoorsLevel {
public:
    Level68() : PartingDoorsLevel(68) {}

    void initialize() override {
        addScene();
        _dials.push_back(addDial({72, 296, 55, 55}, 50));
        _dials.push_back(addDial({202, 296, 55, 55}, 50));
        onCombination(_dials, Sound::btnClick, 200ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_dials);
        _dials.showSolution();
    }

    Combination<DigitDial> _dials{7, 9};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<68>() {
    return std::make_unique<Level68>();
}

}  // namespace quarnith
