#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 36: five floor buttons, to be lit like the lamps of the five statues.
class Level36 final : public SlidingDoorLevel {
public:
    Level36() : SlidingDoorLevel(36) {}

    void initialize() override {
        addScene({});
        for (const double left : {23.0, 76.5, 128.5, 175.0, 225.5})
            _on.push_back(addToggle("on36", {left, 294.5}));
        onCombination(_on, Sound::btnClick, 100ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_on); }

    Combination<Toggle> _on{1, 1, 0, 1, 0};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<36>() {
    return std::make_unique<Level36>();
}

}  // namespace quarnith
