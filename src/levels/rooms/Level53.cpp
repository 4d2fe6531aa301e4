#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 53: two drums are beaten as the rows of geese on the doors face.
class Level53 final : public PartingDoorsLevel {
public:
    Level53() : PartingDoorsLevel(53) {}

    void initialize() override {
        addScene();
        _btns = {addTouchSquare({16, 162, 48, 48}), addTouchSquare({250, 162, 48, 48})};
        onCode(_btns, _clicks, 200ms);
        ALevel::initialize();
    }

private:
    enum Drum { L, R };

    void cuickComplete() override { removeTouchListeners(_btns); }

    std::array<Quad*, 2> _btns{};
    CodeWindow _clicks{R, R, R, R, R, R, L, L, L, L, L, R, R, R, R, R, L, L, R, L, L, L, L, L};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<53>() {
    return std::make_unique<Level53>();
}

}  // namespace quarnith
