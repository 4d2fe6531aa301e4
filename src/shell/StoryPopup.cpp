/*
 * Shows the story text on a painting that drops in from above the screen and leaves the same way.
 * showPopup lays everything out and starts the drop, reveal dims the painting and brings in the
 * text and the close button, and hidePopup sends the panel off and then calls the function stored
 * by showPopup. The close button is enabled only between landing and leaving. dismiss puts the
 * popup back in its resting state, from which the next showPopup starts.
 */
#include "shell/StoryPopup.h"

#include <utility>

#include "shell/services/Sounds.h"

namespace quarnith {
namespace {

constexpr const char* STORY =
    "After seven seasons of digging, your expedition has found the way into the lost tomb of "
    "Quarnith. The old scrolls tell of a treasure beyond counting, and of a guardian who has never "
    "let a thief go. Open its doors one by one, reach the treasure, and get out alive.";

}  // namespace

StoryPopup::StoryPopup(const Assets& assets, SoundManager& sounds, Timeline& timeline)
    : _assets(assets), _timeline(timeline) {
    const AssetManager& pictures = assets.assets;
    _cover = add<Quad>(assets.screen(), STAGE_COLOR);
    _panel = add<Container>();
    _bg = _panel->add<Image>(pictures.getTexture("storyPopup"));
    _text = _panel->add<TextField>(Rect{}, pictures.getFont("fsBlakeBold_0"), 19, 0xFFFFFF, STORY);
    _text->touchable = false;

    _closeBtn = _panel->add<Button>(pictures.getTexture("closePopupBtn"),
                                    pictures.getTexture("closePopupBtnDown"));
    // Taken while the painting still has its unscaled size: the smaller of the two ratios is the
    // scale at which it would fit both the width and the room height.
    _closeBtn->setScale(
        std::min(assets.realBaseWidth / _bg->width(), assets.roomHeight() / _bg->height()));
    // The sound manager is captured by reference, so it must outlive the popup.
    _closeBtn->triggered.add([this, &sounds] {
        sounds.play(Sound::btnClick);
        hidePopup();
    });
    dismiss();
}

void StoryPopup::layOut(double availableHT) {
    _bg->setWidth(_assets.realBaseWidth);
    _bg->setHeight(availableHT);
    const double sx = _bg->scaleX;
    // At sx = 1 the vertical scale is held between about 0.87 and 1.18. The painting may therefore
    // end up shorter or taller than availableHT, and in the latter case bg.y below is negative.
    _bg->scaleY = std::clamp(_bg->scaleY, sx / 1.15, sx / 0.85);  // no more stretch than this
    _bg->setPosition({half(_assets.realBaseWidth) - half(nearest(_bg->width())),
                      half(availableHT) - half(_bg->height())});

    const Rect bg = _bg->bounds();
    // The text keeps 20 of the painting's own points free on either side, hence 40 off the width.
    _text->setBox({nearest(20 * sx), bg.y, nearest(bg.width - 40 * sx), std::floor(bg.height)});
    const double c = _closeBtn->scaleX;
    // On a wide screen the painting overshoots the top; the button must not go with it.
    _closeBtn->setPosition(
        {nearest(bg.right() - _closeBtn->width() - 15 * c), nearest(std::max(bg.y, 0.0) + 12 * c)});
}

void StoryPopup::showPopup(double availableHT, Action functionToCallAfterClose, bool firstShow) {
    layOut(availableHT);
    _functionToCallAfterClose = std::move(functionToCallAfterClose);

    // A reveal from an earlier showing may still be running and would fight with the alphas set
    // next.
    _timeline.killTweens({_bg, _text, _closeBtn});
    _bg->setAlpha(1);
    setAlphas({_text, _closeBtn}, 0);
    hide({_text, _closeBtn});
    _panel->setTouchListener([this](const Touch& touch) {
        if (touch.began())
            reveal(0.4);
    });
    if (!firstShow)
        reveal(0);

    visible = true;
    parent()->adopt(this);
    _timeline.fadeIn(_cover, 0.25);
    // Until the panel lands the button stays disabled, so a tap cannot start the exit in the
    // middle of the drop.
    const Action onLanded = [this] { _closeBtn->enabled = true; };
    _timeline.tween(_panel, 0.35,
                    {.y = 0, .alpha = 1, .ease = Ease::backOut, .onComplete = onLanded});
}

// Removing the listener first makes the reveal happen once per showing. With 0 seconds it is
// immediate, as showPopup wants when firstShow is false.
void StoryPopup::reveal(double seconds) {
    _panel->removeTouchListener();
    _timeline.tween(_bg, seconds, {.alpha = 0.3, .ease = Ease::linear});
    _timeline.fadeIn({_text, _closeBtn}, seconds);
}

void StoryPopup::hidePopup() {
    _closeBtn->enabled = false;
    _timeline.fadeOut(_cover, 0.25);
    const Action onGone = [this] {
        visible = false;
        // The member is emptied before the call, so the function runs once, and one stored by a
        // new showPopup during the call is not wiped out.
        if (const Action afterClose = std::exchange(_functionToCallAfterClose, {}))
            afterClose();
    };
    _timeline.tween(_panel, 0.35,
                    {.y = aboveScreen(), .alpha = 0.2, .ease = Ease::backIn, .onComplete = onGone});
}

void StoryPopup::dismiss() {
    _closeBtn->enabled = false;
    // The completion handlers go with the tweens; otherwise onGone could still call the stored
    // function after the screen has changed.
    _timeline.killTweens({_cover, _panel});
    hide({this, _cover});
    _cover->setAlpha(0);
    _panel->setAlpha(0.2);
    _panel->y = aboveScreen();
}

}  // namespace quarnith
