/*
 * Takes the button down through four notches, with _step choosing both its height and the star
 * pattern it asks for. Touching stars only changes their values; the comparison happens when the
 * button is pressed. A match moves on to the next pattern, and the fourth match solves the room.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int STEP_COUNT = 4;
constexpr double NOTCHES[STEP_COUNT] = {71, 122, 173, 223};

// The lit stars for each notch, row by row.
constexpr int PATTERNS[STEP_COUNT][9] = {{0, 0, 0, 0, 1, 1, 1, 1, 0},
                                         {1, 1, 0, 0, 1, 0, 1, 1, 0},
                                         {1, 0, 0, 1, 0, 0, 1, 1, 1},
                                         {0, 0, 0, 1, 1, 1, 0, 0, 0}};

// Room 74: a button sinks one notch when it is pressed with the stars of that notch's tablet lit.
class Level74 final : public PartingDoorsLevel {
public:
    Level74() : PartingDoorsLevel(74) {}

    void initialize() override {
        addScene();
        for (const double top : {119, 165, 214}) {
            for (const double left : {108, 145, 181})
                _items.push_back(addToggle("star74", {left, top}));
        }
        _btn = addImage("btn74", {40, NOTCHES[0]});
        onTouchBegan(_items, [this](int index) { onItemTouched(index); });
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        ALevel::initialize();
    }

    // A slide that is cut short would leave its sound playing.
    void destroy() override {
        stopSliding();
        ALevel::destroy();
    }

private:
    void onItemTouched(int index) {
        play(Sound::itemUsed);
        _items[index]->setValue(_items[index]->value() + 1);
    }

    void onBtnTouched() {
        play(Sound::btnClick);
        // The comparison runs over the stars, so there must be exactly as many as the nine entries
        // of a pattern, added in the same row by row order. A mismatch leaves _step and the stars
        // as they are.
        if (!std::equal(_items.begin(), _items.end(), PATTERNS[_step],
                        [](const Toggle* star, int lit) { return star->value() == lit; }))
            return;
        // The first match raises _step from 0 to 1 and slides the button to NOTCHES[1], 122. The
        // fourth makes it 4, which has no notch, so the room is solved instead of sliding on.
        if (++_step == STEP_COUNT) {
            playRight();
            solve(300ms);
        } else {
            play(Sound::stoneSliding, 2000ms);
            tween(_btn, 1, {.y = NOTCHES[_step], .onComplete = [this] { stopSliding(); }});
        }
    }

    void stopSliding() { services().soundManager().stop(Sound::stoneSliding); }

    void cuickComplete() override {
        removeTouchListeners(_items);
        _btn->removeTouchListener();
        fadeOut(_items, 0.3);
    }

    // The stars have no single solution, as the wanted pattern changes with _step. They keep their
    // values from one notch to the next.
    std::vector<Toggle*> _items;
    Image* _btn = nullptr;
    int _step = 0;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<74>() {
    return std::make_unique<Level74>();
}

}  // namespace quarnith
