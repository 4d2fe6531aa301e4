#pragma once

#include <vector>

#include "shell/services/Screen.h"

namespace quarnith {

class HomePageState final : public Screen {
public:
    // What the small buttons do; all of it is the root's business.
    struct Actions {
        Action share, guide, story, exit, rate;
    };

    explicit HomePageState(Actions actions) : _actions(std::move(actions)) {}

    Signal<> playClicked;

    void initialize() override;

private:
    Button* addHomeButton(const std::string& name, double scale, const Action& action);
    void addButtonRows(double scale, double top);
    void addSoundToggles(double scale);
    void showMute();
    void onSoundTouched(bool mute);
    void onPlayBtnTriggered();

    Actions _actions;
    std::vector<Button*> _buttons;
    Image* _soundVolume1 = nullptr;  // sound on
    Image* _soundVolume2 = nullptr;  // muted
};

}  // namespace quarnith
