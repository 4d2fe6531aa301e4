/*
 * Four touch squares lie over things in the room, and touching them in the order held by _clicks
 * opens the door.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 22: four things are touched in the order that the lintel shows.
class Level22 final : public SlidingDoorLevel {
public:
    Level22() : SlidingDoorLevel(22) {}

    void initialize() override {
        addScene({});
        _btns = addTouchSquares(SPOTS);
        onCode(_btns, _clicks, 200ms);
        ALevel::initialize();
    }

private:
    // The values are indices into SPOTS, so both must keep the same order. The code in _clicks
    // thus reads 2, 3, 0, 1, 2, 3.
    enum Spot { statue, fan, boat, jar };
    static constexpr std::array<Rect, 4> SPOTS{
        {{34, 178, 57, 86}, {233, 157, 58, 77}, {69, 307, 90, 47}, {231, 265, 62, 62}}};

    void cuickComplete() override { removeTouchListeners(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{boat, jar, statue, fan, boat, jar};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<22>() {
    return std::make_unique<Level22>();
}

}  // namespace quarnith
