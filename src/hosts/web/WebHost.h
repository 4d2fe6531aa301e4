#pragma once

#include "hosts/common/FrameClock.h"
#include "hosts/common/GlRenderer.h"
#include "hosts/common/StandIns.h"
#include "hosts/web/WebPlatform.h"
#include "shell/Main.h"

namespace quarnith {

// Runs the game on a canvas whose WebGL context is current. Sizes and positions are in the
// canvas's pixels.
class WebHost {
public:
    WebHost(Size screenSize, unsigned seed);

    WebPlatform& platform() { return _platform; }
    Game& game() { return _game; }
    StandIns& standIns() { return _standIns; }

    // With a new context, the first or a restored one; false when it cannot draw the game.
    bool startGraphics();
    void resize(Size canvas);
    void frame(double seconds);

    void touch(int id, TouchPhase phase, Point position);

    // The page has lost the keyboard or gone to the background, and will hear of no release.
    void interrupt();

private:
    void draw();

    WebPlatform _platform;
    Main _game;
    StandIns _standIns;
    Viewport _viewport;
    FrameClock _clock;
    GlRenderer _renderer;
    int _uploadedPages = 0;
    bool _canvasIsBlank = true;
    bool _hasStarted = false;
};

}  // namespace quarnith
