/*
 * Alternates between handling SDL events and running frames; a frame completes loads, ticks the
 * game as often as the clock asks, and draws if something changed.
 */
#pragma once

#include <chrono>

#include "engine/Game.h"
#include "hosts/common/FrameClock.h"
#include "hosts/desktop/DesktopPlatform.h"
#include "hosts/desktop/Input.h"

namespace quarnith {

// Runs a game in the platform's window until either of them ends.
class Loop {
public:
    Loop(DesktopPlatform& platform, Game& game)
        : _platform(platform), _game(game), _input(game, platform.window()) {}

    void run();

private:
    void pollEvents();
    void onWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void runFrame();

    DesktopPlatform& _platform;
    Game& _game;
    Input _input;
    FrameClock _clock;
    std::chrono::steady_clock::time_point _lastActivity;
    bool _inBackground = false;
    // Starts true so that the first frame is shown whatever render reports.
    bool _needsDrawing = true;
};

}  // namespace quarnith
