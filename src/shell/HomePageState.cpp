/*
 * Lays out the home screen for any screen size and passes its button presses on as actions. The
 * background's scale and position come first, because the logo and the play button are placed from
 * them, and the button rows then fill the space below the play button. Input stays off until the
 * fade-in ends and goes off again when play is pressed; playClicked is sent only after the
 * fade-out.
 */
#include "shell/HomePageState.h"

namespace quarnith {

void HomePageState::initialize() {
    const double rw = assets().realBaseWidth;
    const double rh = assets().realBaseHeight;
    add<Quad>(assets().screen(), STAGE_COLOR);

    Image* bg = addImage("homePageBg");
    // The larger ratio makes the background cover the screen in both directions, with any excess
    // cut off evenly by the centring. The logo and buttons follow the same scale, but only up to
    // 1.2.
    const double b = std::max(rw / bg->width(), rh / bg->height());
    const double k = std::min(b, 1.2);
    bg->setScale(b);
    bg->setPosition({half(rw) - half(bg->width()), half(rh) - half(bg->height())});

    Image* logo = addImage("logo");
    logo->setScale(k);
    // The background may start above the screen, so the max keeps the logo from being cut off at
    // the top.
    logo->setPosition(
        {nearest(half(rw) - half(logo->width()) + 4 * k), std::max(0.0, nearest(bg->y + 13 * b))});

    Button* playButton = addHomeButton("playBtn", k, [this] { onPlayBtnTriggered(); });
    playButton->setPosition(
        {nearest(rw / 2 - playButton->width() / 2 + 8 * k), nearest(bg->y + 219 * b)});

    addButtonRows(k, playButton->y + 74 * k);
    addSoundToggles(std::min(b, 1.15));

    setAlpha(0);
    tween(this, 0.35, {.alpha = 1, .ease = Ease::linear, .onComplete = [this] {
                           for (Button* button : _buttons)
                               button->enabled = true;
                           onTouchBegan(_soundVolume1, [this] { onSoundTouched(true); });
                           onTouchBegan(_soundVolume2, [this] { onSoundTouched(false); });
                       }});
}

Button* HomePageState::addHomeButton(const std::string& name, double scale, const Action& action) {
    Button* button = _buttons.emplace_back(addButton(name));
    button->setScale(scale);
    button->enabled = false;
    button->triggered.add([this, action] {
        play(Sound::btnClick);
        action();
    });
    return button;
}

// Two rows, spread evenly over what is left of the screen below `top`.
void HomePageState::addButtonRows(double scale, double top) {
    Button* share = addHomeButton("shareBtn", scale, _actions.share);
    Button* guide = addHomeButton("guideBtn", scale, _actions.guide);
    // Added before the story button, so that it is drawn behind it.
    Image* scroll = addImage("scroll");
    scroll->setScale(scale);
    Button* story = addHomeButton("storyBtn", scale, _actions.story);
    Button* exit = addHomeButton("exitBtn", scale, _actions.exit);
    Button* rate = addHomeButton("rateBtn", scale, _actions.rate);

    const double spare = assets().realBaseWidth - story->width() - exit->width() - rate->width();
    // With room to spare there are four equal gaps, two of them at the edges: a spare of 40 gives
    // 10 each. If the buttons are too wide, the edge gaps go and the two inner ones turn negative:
    // a spare of -20 gives -10, so neighbours overlap by 10 and the row still ends at the screen's
    // edge.
    const bool crowded = nearest(spare / 4) < 0;
    const double d = nearest(spare / (crowded ? 2 : 4));
    const double rh = assets().realBaseHeight;
    // Three gaps: above, between and below the rows. With rh = 480, top = 300 and heights of 50, e
    // is 80 / 3, rounded to 27, so the rows start at 403 and 326.
    const double e = nearest((rh - top - story->height() - share->height()) / 3);
    const double lowerRow = rh - e - share->height();
    const double upperRow = lowerRow - e - share->height();

    story->setPosition({crowded ? 0 : d, lowerRow});
    exit->setPosition({nearest(story->x + story->width() + d), lowerRow});
    rate->setPosition({nearest(exit->x + exit->width() + d), lowerRow});
    scroll->setPosition({story->x - 9, lowerRow + 18});
    share->setPosition({story->x, upperRow});
    guide->setPosition({exit->x, upperRow});
}

void HomePageState::addSoundToggles(double scale) {
    _soundVolume1 = addImage("volume1");
    _soundVolume2 = addImage("volume2");
    for (Image* toggle : {_soundVolume1, _soundVolume2}) {
        toggle->setScale(scale);
        toggle->setPosition({nearest(assets().realBaseWidth - toggle->width() - 4), 8});
    }
    showMute();
}

void HomePageState::showMute() {
    _soundVolume2->visible = services().soundManager().masterMute();
    _soundVolume1->visible = !_soundVolume2->visible;
}

void HomePageState::onSoundTouched(bool mute) {
    play(Sound::btnClick);
    services().soundManager().setMasterMute(mute);
    services().store().setFlag(MUTE_SOUNDS, mute);
    // The pictures are set from the sound manager's state, so this has to follow setMasterMute.
    showMute();
}

void HomePageState::onPlayBtnTriggered() {
    for (Button* button : _buttons)
        button->enabled = false;
    removeTouchListeners({_soundVolume1, _soundVolume2});
    fadeOut(this, 0.35, [this] { playClicked.dispatch(); });
}

}  // namespace quarnith
