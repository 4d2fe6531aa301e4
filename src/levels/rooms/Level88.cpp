#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

enum Beast { cat, ibis, jackal, falcon, snake, scorpion };

constexpr Rect NICHES[] = {{16, 65, 64, 64},  {16, 130, 64, 64},  {16, 195, 64, 64},
                           {243, 65, 64, 64}, {243, 130, 64, 64}, {243, 195, 64, 64}};

// Room 88: six beasts in niches are touched in the order of the trail on the doors.
class Level88 final : public PartingDoorsLevel {
public:
    Level88() : PartingDoorsLevel(88) {}

    void initialize() override {
        addScene();
        _btns = addTouchSquares(NICHES);
        onCode(_btns, _clicks, 200ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{jackal, cat, scorpion, ibis, snake, falcon};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<88>() {
    return std::make_unique<Level88>();
}

}  // namespace quarnith
