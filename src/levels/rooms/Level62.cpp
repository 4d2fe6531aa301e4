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
        onTouchBegan(_btns, [this](int candle) { onBtnTouched(candle); });
        ALevel::initialize();
    }

private:
    static constexpr Rect CANDLES[] = {
        {151, 285, 34, 71}, {67, 290, 34, 71}, {267, 222, 34, 71}, {22, 225, 34, 71}};

    void onBtnTouched(int candle) {
        play(Sound::btnClick);
        if (_clicks.enter(candle))
            solve(200ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_btns);
        hide(_btns);
    }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{0, 1, 2, 3};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<62>() {
    return std::make_unique<Level62>();
}

}  // namespace quarnith
