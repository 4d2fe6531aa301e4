#pragma once

#include <optional>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/display/Container.h"
#include "engine/display/TextField.h"
#include "engine/motion/Timeline.h"
#include "shell/services/Assets.h"

namespace quarnith {

// The game's one message popup: a papyrus that drops in over a darkening cover. It never closes by
// itself; its buttons call what the caller gave them.
class Popup : public Container {
public:
    struct Choice {
        std::string caption;  // a picture's name
        Action action;
    };

    struct Message {
        std::optional<double> availableHT = {};  // the room area's height unless given
        std::string titleImage = {};
        std::string txt = {};
        std::optional<Choice> ok = {};      // the right button
        std::optional<Choice> cancel = {};  // the left button
        double fontSize = 19;
    };

    Popup(const Assets& assets, SoundManager& sounds, Timeline& timeline);

    void showPopup(const Message& message);

    // Returns how long to wait before the next message or screen. With `hideBlackBg` false the
    // cover stays, so that the screen does not brighten between two messages.
    Milliseconds hidePopup(bool hideBlackBg = true);

    // Gone at once: its screen is being replaced.
    void dismiss();

    // A button that only closes the popup.
    Choice closing(std::string caption = "popupBtnCancel");

private:
    struct PopupButton {
        Image* background;
        Image* caption;
        Action action = {};
        std::optional<int> finger = {};
    };

    void layOutButton(PopupButton& button, const std::optional<Choice>& choice, Point place);
    void onButtonTouched(PopupButton& button, const Touch& touch);
    void setButtonsLive(bool live);
    double aboveScreen() const { return -_bg->height() - 5; }

    const Assets& _assets;
    SoundManager& _sounds;
    Timeline& _timeline;
    Quad* _cover;
    Container* _panel;
    Image* _bg;
    Image* _title;
    TextField* _text;
    PopupButton _cancel;
    PopupButton _ok;
    bool _buttonsLive = false;
};

}  // namespace quarnith
