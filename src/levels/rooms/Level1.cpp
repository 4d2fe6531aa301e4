/*
 * Sets up a room that a single touch solves, and shows the instructions if the stored flag says
 * they have not been seen. The touch goes through solve, which completes the room and opens the
 * doors later.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 1: a stud above the door. The first visit ever explains the game.
class Level1 final : public SlidingDoorLevel {
public:
    Level1() : SlidingDoorLevel(1) {}

    void initialize() override {
        addScene({.bgTop = 16, .arrow = {127, 196}, .door = {110, 168}});
        _btn = addTouchSquare({146, 112, 20, 20});
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        ALevel::initialize();
        // Checked after the base set-up, so the room is complete when the popup appears.
        if (!services().store().flag(INSTRUCTIONS_SHOWED))
            showInstructions();
    }

private:
    void showInstructions() {
        // Set before the popup is shown, so leaving without pressing its button still counts as
        // having seen it.
        services().store().setFlag(INSTRUCTIONS_SHOWED, true);
        Popup& popup = services().popup();
        popup.showPopup({.titleImage = "popupTitleHowToPlay",
                         .txt = "Determine the secret to unlocking each room's door through a "
                                "variety of ways including:"
                                "\n - Using the touch screen to press buttons"
                                "\n - Dragging and dropping items"
                                "\n - Picking up and using objects once or multiple times"
                                "\n - Rotating or gently shaking your phone to unlock secrets"
                                "\n\n Good Luck!",
                         .ok = popup.closing("popupBtnOk"),
                         .fontSize = 14});
    }

    void onBtnTouched() {
        play(Sound::btnClick);
        // The quick completion runs now and takes away the button's listener, so a second touch
        // during the 200ms cannot solve the room again.
        solve(200ms);
    }

    void cuickComplete() override { _btn->removeTouchListener(); }

    Quad* _btn = nullptr;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<1>() {
    return std::make_unique<Level1>();
}

}  // namespace quarnith
