#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr double COLUMNS[] = {108, 146, 184};
constexpr double ROWS[] = {115, 164, 216};

// Room 83: a keypad on the doors takes the next three numbers of the row on the lintel.
class Level83 final : public PartingDoorsLevel {
public:
    Level83() : PartingDoorsLevel(83) {}

    void initialize() override {
        addScene();
        for (double y : ROWS) {
            for (double x : COLUMNS)
                _btns.push_back(addTouchSquare({x, y, 34, 34}));
        }
        onCode(_btns, _clicks, 200ms, FROM_ONE);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { putAway(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{8, 1, 3, 2, 1};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<83>() {
    return std::make_unique<Level83>();
}

}  // namespace quarnith
