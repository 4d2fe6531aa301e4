/*
 * Shows one message at a time on a panel that drops in over a darkened screen, with an optional
 * title and up to two buttons. showPopup refits the same pictures to each message, and hidePopup
 * or dismiss takes them away, with or without movement. Buttons react only between landing and
 * leaving, which setButtonsLive controls. The panel is flattened while it moves, so its contents
 * must be changed only after unflatten.
 */
#include "shell/services/Popup.h"

#include "shell/services/Sounds.h"

namespace quarnith {

Popup::Popup(const Assets& assets, SoundManager& sounds, Timeline& timeline)
    : _assets(assets), _sounds(sounds), _timeline(timeline) {
    const auto addImage = [&](const char* name) {
        return _panel->add<Image>(assets.assets.getTexture(name));
    };
    _cover = add<Quad>(assets.screen(), 0x000000);
    _panel = add<Container>();
    _bg = addImage("popupBg");
    _bg->setWidth(assets.realBaseWidth);
    _cancel.background = addImage("popupBtn1");
    _ok.background = addImage("popupBtn2");
    _title = addImage("popupTitleHint");
    _cancel.caption = addImage("popupBtnCancel");
    _ok.caption = addImage("popupBtnOk");
    _text = _panel->add<TextField>(Rect{}, assets.assets.getFont("fsBlakeBold_0"), 19, 0x342B1F);
    _text->touchable = false;

    // Background and caption share one listener, so a touch on either counts for the button. The
    // listeners keep pointers to this popup and its members, so it must stay where it was built.
    for (PopupButton* button : {&_cancel, &_ok}) {
        for (Image* part : {button->background, button->caption})
            part->setTouchListener([this, button](const Touch& t) { onButtonTouched(*button, t); });
    }
    dismiss();
}

void Popup::showPopup(const Message& message) {
    // The last exit left the panel flattened, so this has to come before any change to its parts.
    _panel->unflatten();
    setButtonsLive(false);
    // The height must be set before the scales are read and before aboveScreen is used, since both
    // depend on it.
    _bg->setHeight(message.availableHT.value_or(_assets.roomHeight()));
    const double sx = _bg->scaleX;
    const double sy = _bg->scaleY;

    // Positions are given in the background picture's points and scaled to the screen: at sx = 1.5
    // the left edge of 70 lands at 105.
    _text->setBox({nearest(70 * sx), nearest(107 * sy), 182 * sx, 200 * sy});
    _text->setFontSize(message.fontSize);
    _text->setText(message.txt);

    _title->visible = !message.titleImage.empty();
    if (_title->visible) {
        _title->setTexture(_assets.assets.getTexture(message.titleImage));
        _title->setScale(std::min(sx, sy));
        _title->x = nearest((159 - _title->width() / 2) * sx);
        _title->y = nearest((65 - _title->height() / 2) * sy);
    }
    // A lone button stands in the middle, at 114; a pair stands at 57 and 172.
    layOutButton(_ok, message.ok, {message.cancel ? 172.0 : 114.0, 340});
    layOutButton(_cancel, message.cancel, {message.ok ? 57.0 : 114.0, 341});

    visible = true;
    parent()->adopt(this);
    // The tween starts from the cover's present alpha, so a cover left standing by
    // hidePopup(false) does not flicker.
    _timeline.tween(_cover, 0.25, {.autoAlpha = 0.7, .ease = Ease::linear});
    // A background 400 points high starts at -405, just out of sight.
    _panel->y = aboveScreen();
    _panel->flatten();
    _timeline.tween(_panel, 0.35, {.y = 0, .alpha = 1, .ease = Ease::backOut, .onComplete = [this] {
                                       _panel->unflatten();
                                       setButtonsLive(true);
                                   }});
}

// `place` is in the background picture's own points.
void Popup::layOutButton(PopupButton& button, const std::optional<Choice>& choice, Point place) {
    Image& background = *button.background;
    Image& caption = *button.caption;
    // A button without a choice is hidden with its caption, and its old action stays behind
    // unused.
    background.visible = caption.visible = choice.has_value();
    if (!choice)
        return;
    button.action = choice->action;
    background.scaleX = _bg->scaleX;
    background.scaleY = _bg->scaleY;
    background.setPosition({nearest(place.x * _bg->scaleX), nearest(place.y * _bg->scaleY)});
    caption.setTexture(_assets.assets.getTexture(choice->caption));
    // The smaller scale on both axes keeps the lettering from being stretched along with the
    // background.
    caption.setScale(std::min(_bg->scaleX, _bg->scaleY));
    // Read after the background has been scaled and placed, because the caption is centred on the
    // result.
    const Point center = background.bounds().center();
    caption.setPosition(
        {nearest(center.x - caption.width() / 2), nearest(center.y - caption.height() / 2)});
}

// Disables the buttons at once, so a second tap cannot answer again during the exit. The returned
// 400 ms is a little longer than the 350 ms movement.
Milliseconds Popup::hidePopup(bool hideBlackBg) {
    setButtonsLive(false);
    if (hideBlackBg)
        _timeline.fadeOut(_cover, 0.25);
    // With hideBlackBg false the popup stays visible, because the cover is part of it and would
    // vanish too.
    const Action onGone = [this, hideBlackBg] { visible = visible && !hideBlackBg; };
    _panel->flatten();
    _timeline.tween(_panel, 0.35,
                    {.y = aboveScreen(), .alpha = 0.2, .ease = Ease::backIn, .onComplete = onGone});
    return 400ms;
}

void Popup::dismiss() {
    setButtonsLive(false);
    // Stops a running entrance from making the buttons live, and a running exit from finishing
    // later on a new showing.
    _timeline.killTweens({_cover, _panel});
    hide({this, _cover});
    _cover->setAlpha(0);
    _panel->setAlpha(0.2);
}

// The action is tied to this popup, so the choice belongs in a message shown by the same one.
Popup::Choice Popup::closing(std::string caption) {
    return {std::move(caption), [this] { hidePopup(); }};
}

// Presses under way are forgotten, so that one showing can act only once.
void Popup::setButtonsLive(bool live) {
    _buttonsLive = live;
    for (PopupButton* button : {&_cancel, &_ok}) {
        button->finger.reset();
        button->caption->setAlpha(1);
    }
}

void Popup::onButtonTouched(PopupButton& button, const Touch& touch) {
    if (touch.began() && _buttonsLive) {
        // Remembering the finger means that only the touch that began on a live button can set it
        // off; another finger's release is ignored.
        button.finger = touch.id;
        button.caption->setAlpha(0.7);
    } else if (touch.ended() && button.finger == touch.id) {
        button.finger.reset();
        button.caption->setAlpha(1);
        if (touch.cancelled)
            return;
        _sounds.play(Sound::btnClick);
        if (const Action action = button.action)  // a copy: it may show the next message
            action();
    }
}

}  // namespace quarnith
