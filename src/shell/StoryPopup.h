#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "engine/motion/Timeline.h"
#include "shell/services/Assets.h"

namespace quarnith {

// The opening story: a painting that drops in over an opaque cover.
class StoryPopup : public Container {
public:
    StoryPopup(const Assets& assets, SoundManager& sounds, Timeline& timeline);

    // With `firstShow` the painting stands alone until it is touched.
    void showPopup(double availableHT, Action functionToCallAfterClose = {},
                   bool firstShow = false);
    void hidePopup();

    // Gone at once, and nothing is called: its screen is being replaced.
    void dismiss();

private:
    void layOut(double availableHT);
    void reveal(double seconds);
    double aboveScreen() const { return -_assets.realBaseHeight - 5; }

    const Assets& _assets;
    Timeline& _timeline;
    Quad* _cover;
    Container* _panel;
    Image* _bg;
    TextField* _text;
    Button* _closeBtn;
    Action _functionToCallAfterClose;
};

}  // namespace quarnith
