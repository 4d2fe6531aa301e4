#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 32: eight digits on the door are set to the corners of the shapes beside them.
class Level32 final : public SlidingDoorLevel {
public:
    Level32() : SlidingDoorLevel(32) {}

    void initialize() override {
        addScene({});
        for (double x : {116, 167}) {
            for (double y : {133, 169, 204, 241})
                _btns.push_back(addDial({x, y, 34, 33}, 25, 0xFFFFFF, "fsBlakeBold_0"));
        }
        onTouchBegan(_btns, [this](int index) { onBtnTouched(index); });
        ALevel::initialize();
    }

private:
    void onBtnTouched(int index) {
        play(Sound::btnClick);
        if (!_btns.advance(index))
            return;
        removeTouchListeners(_btns);
        fadeOut(_btns, 0.3);
        openDoorsAfter(300ms);
    }

    void cuickComplete() override { putAway(_btns); }

    Combination<DigitDial> _btns{2, 9, 5, 6, 4, 6, 3, 7};  // down the left column, then the right
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<32>() {
    return std::make_unique<Level32>();
}

}  // namespace quarnith
