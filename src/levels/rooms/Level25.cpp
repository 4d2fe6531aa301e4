#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

constexpr std::array<Rect, 2> COUNTERS{{{53, 82, 26, 28}, {241, 82, 26, 28}}};

// Room 25: two counters ask how many ankhs and how many scarabs the room holds.
class Level25 final : public SlidingDoorLevel {
public:
    Level25() : SlidingDoorLevel(25) {}

    void initialize() override {
        addScene({});
        for (const Rect& box : COUNTERS)
            _counters.push_back(addDial(box, 25, 0xFFFFFF, "fsBlakeBold_0"));
        onCombination(_counters, Sound::itemUsed, 0ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_counters); }

    Combination<DigitDial> _counters{2, 4};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<25>() {
    return std::make_unique<Level25>();
}

}  // namespace quarnith
