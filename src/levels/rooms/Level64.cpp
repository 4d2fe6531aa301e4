#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 64: four dials count the legs of an ibis, a scarab, a spider and a cat.
class Level64 final : public PartingDoorsLevel {
public:
    Level64() : PartingDoorsLevel(64) {}

    void initialize() override {
        addScene();
        for (const double left : {50, 105, 161, 217})
            _tfs.push_back(addDial({left, 325, 38, 40}, 30, 0x333333));
        onCombination(_tfs, Sound::btnClick, 200ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_tfs);
        _tfs.showSolution();
    }

    Combination<DigitDial> _tfs{2, 6, 8, 4};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<64>() {
    return std::make_unique<Level64>();
}

}  // namespace quarnith
