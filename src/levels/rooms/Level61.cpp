/*
 * Builds a six by six grid of toggles as the combination and ties the painting to a shake. A shake
 * slides it out and back, and a timer then arms the next one.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 61: a shake slides the painting off the pattern that has to be lit on the doors.
class Level61 final : public PartingDoorsLevel {
public:
    Level61() : PartingDoorsLevel(61) {}

    void initialize() override {
        addScene();
        _painting = addImage("painting61", {234, 127});
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column)
                _items.push_back(addToggle("item61", {90 + 23.5 * column, 96.0 + 27 * row}));
        }
        onCombination(_items, Sound::btnClick, 300ms);
        awaitShake();
        ALevel::initialize();
    }

private:
    static constexpr int SIDE = 6;

    void awaitShake() {
        onShake(1, [this] {
            play(Sound::bookHit);
            tween(_painting, 1.2, {.x = 325, .ease = Ease::cubicIn, .repeat = 1, .yoyo = true});
            // The slide takes 1.2 seconds out and 1.2 back, so 2400 ms arm the next shake when the
            // painting is home again. The two times must change together.
            _rearmTimer = after(2400ms, [this] { awaitShake(); });
        });
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        removeAccelerometerListener();
        // A timer left pending would call awaitShake() and put back the listener removed above.
        cancel(_rearmTimer);
        fadeOut(_items, 0.3);
    }

    Image* _painting = nullptr;
    // Row by row, as initialize() adds them: row 2, column 3 is entry 2 * 6 + 3 = 15 and has to be
    // 0.
    Combination<Toggle> _items{
        1, 0, 0, 0, 0, 0,  //
        0, 1, 1, 1, 1, 0,  //
        0, 1, 1, 0, 1, 0,  //
        0, 1, 0, 1, 1, 0,  //
        0, 1, 1, 1, 1, 0,  //
        0, 0, 0, 0, 0, 1,
    };
    TimerId _rearmTimer{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<61>() {
    return std::make_unique<Level61>();
}

}  // namespace quarnith
