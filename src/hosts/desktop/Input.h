#pragma once

#include <SDL.h>

#include "engine/Game.h"
#include "hosts/common/StandIns.h"
#include "hosts/desktop/Window.h"

namespace quarnith {

// Turns the touch screen, the mouse and the keyboard into a phone's touches, sensor and back key.
class Input {
public:
    Input(Game& game, const Window& window);

    StandIns& standIns() { return _standIns; }

    void handle(const SDL_Event& event);

    // Ends every touch and lets go of every key.
    void cancel();

private:
    void onMouseButton(const SDL_MouseButtonEvent& button);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onKey(const SDL_KeyboardEvent& key);
    Point toStage(double x, double y) const;

    Game& _game;
    const Window& _window;
    StandIns _standIns;
    bool _mouseDown = false;
    bool _backDown = false;
};

}  // namespace quarnith
