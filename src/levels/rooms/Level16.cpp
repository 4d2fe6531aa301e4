#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 16: four digit wheels take the counts of four plaques, in the order of the door's trail.
class Level16 final : public SlidingDoorLevel {
public:
    Level16() : SlidingDoorLevel(16) {}

    void initialize() override {
        addScene({});
        for (const double x : {18, 82, 146, 210})
            _texts.push_back(addDial({x, 310, 43, 39}, 24, 0xE1C5B2, "fsBlakeBold_0"));
        onCombination(_texts, Sound::itemUsed, 0ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_texts); }

    Combination<DigitDial> _texts{5, 1, 4, 8};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<16>() {
    return std::make_unique<Level16>();
}

}  // namespace quarnith
