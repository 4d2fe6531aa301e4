#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr Point LAMPS[] = {{3, 88},   {43, 88},  {3, 168},   {43, 168},
                           {233, 88}, {273, 88}, {233, 168}, {273, 168}};

// Room 87: of eight lamps, those that the doors show as suns are lit.
class Level87 final : public PartingDoorsLevel {
public:
    Level87() : PartingDoorsLevel(87) {}

    void initialize() override {
        addScene();
        for (Point corner : LAMPS)
            _items.push_back(addToggle("bulb87", corner));
        onCombination(_items, Sound::itemUsed, 200ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_items); }

    Combination<Toggle> _items{0, 1, 1, 1, 0, 1, 0, 0};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<87>() {
    return std::make_unique<Level87>();
}

}  // namespace quarnith
