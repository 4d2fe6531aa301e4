#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Down the left wall, across the doors, down the right wall.
constexpr Point ZONES[] = {{19, 80},   {19, 142}, {19, 209},  {114, 142},
                           {171, 142}, {250, 80}, {250, 142}, {250, 206}};

// Room 52: eight plaques are pressed in the order of the sixteen signs on the floor.
class Level52 final : public PartingDoorsLevel {
public:
    Level52() : PartingDoorsLevel(52) {}

    void initialize() override {
        addScene();
        for (Point zone : ZONES)
            _btns.push_back(addTouchSquare({zone.x, zone.y, 45, 45}));
        onCode(_btns, _clicks, 200ms, FROM_ONE);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{2, 4, 4, 5, 6, 3, 4, 5, 1, 4, 5, 6, 2, 4, 5, 7};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<52>() {
    return std::make_unique<Level52>();
}

}  // namespace quarnith
