/*
 * Ten text fields act as keys, and each lifted touch enters its digit into _clicks. Once _clicks
 * reports the full code, the keys stop listening and fade out, and the door opens.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 21: a keypad takes the number that the wall gives in Egyptian numerals.
class Level21 final : public SlidingDoorLevel {
public:
    // The room plays levelCompleted itself, both on the right code and on a skip.
    Level21() : SlidingDoorLevel(21) { _doorIsSilent = true; }

    void initialize() override {
        addScene({});
        // Zero has to be added first: a key's index is both its label and the digit it enters. The
        // rows below then become 1 2 3, 4 5 6 and 7 8 9.
        addKey({141, 91});
        for (const double y : {137, 184, 233}) {
            for (const double x : {104, 141, 178})
                addKey({x, y});
        }
        onTouch(_btns, [this](int digit, const Touch& touch) { onBtnTouched(digit, touch); });
        ALevel::initialize();
    }

private:
    static constexpr Color AT_REST = 0xC0C1A1;
    static constexpr Color PRESSED = 0xFFFFFF;

    void addKey(Point at) {
        _btns.push_back(addText({at.x, at.y, 35, 34}, "fsBlakeBold_0", 25, AT_REST,
                                std::to_string(_btns.size())));
    }

    void onBtnTouched(int digit, const Touch& touch) {
        // The colour follows the touch through its phases, while only a lifted touch goes on to
        // enter a digit.
        _btns[digit]->color = touch.ended() ? AT_REST : PRESSED;
        if (!touch.lifted())
            return;
        play(Sound::btnClick);
        if (!_clicks.enter(digit))
            return;
        removeTouchListeners(_btns);
        tween(_btns, 0.3, {.autoAlpha = 0});
        play(Sound::levelCompleted, 250ms);
        openDoorsAfter(300ms);
    }

    void cuickComplete() override {
        putAway(_btns);
        play(Sound::levelCompleted);
    }

    std::vector<TextField*> _btns;  // by digit
    CodeWindow _clicks{1, 1, 5, 1, 0, 8};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<21>() {
    return std::make_unique<Level21>();
}

}  // namespace quarnith
