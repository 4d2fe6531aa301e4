#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 63: each of six dials on the doors counts the feathers of the fan beside it.
class Level63 final : public PartingDoorsLevel {
public:
    Level63() : PartingDoorsLevel(63) {}

    void initialize() override {
        addScene();
        for (const double left : {113, 170}) {
            for (const double top : {110, 158, 205})
                _tfs.push_back(addDial({left, top, 40, 40}, 30, 0xE3C4AF));
        }
        onCombination(_tfs, Sound::btnClick, 300ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        fadeOut(_tfs, 0.3);
        removeTouchListeners(_tfs);
        _tfs.showSolution();
    }

    Combination<DigitDial> _tfs{1, 4, 8, 4, 3, 5};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<63>() {
    return std::make_unique<Level63>();
}

}  // namespace quarnith
