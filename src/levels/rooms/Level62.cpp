/*
 * Lays four touch squares over the candles and passes their touches to a code window through
 * onCode().
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 62: four candles are touched from the shortest to the tallest.
class Level62 final : public PartingDoorsLevel {
public:
    Level62() : PartingDoorsLevel(62) {}

    void initialize() override {
        addScene();
        _btns = addTouchSquares(CANDLES);
        onCode(_btns, _clicks, 200ms);
        ALevel::initialize();
    }

private:
    // Listed in the order of the solution, which is why the code is plainly 0, 1, 2, 3; moving an
    // entry would change the answer.
    static constexpr Rect CANDLES[] = {
        {151, 285, 34, 71}, {67, 290, 34, 71}, {267, 222, 34, 71}, {22, 225, 34, 71}};

    void cuickComplete() override { putAway(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{0, 1, 2, 3};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<62>() {
    return std::make_unique<Level62>();
}

}  // namespace quarnith
