/*
 * Translates SDL events into calls on the game. The mouse and screen fingers become touches in
 * stage coordinates, Escape the back key, and the keys in the table go to StandIns, which sends
 * its touches and readings to the same game. _mouseDown and _backDown remember accepted presses,
 * so a release without one is ignored.
 */
#include "hosts/desktop/Input.h"

#include <utility>

namespace quarnith {
namespace {

// Splits the touch ids into ranges that never meet: screen fingers below 1048575, the mouse at it,
// marked fingers from 1048576 up.
constexpr int MOUSE_ID = StandIns::FIRST_FINGER_ID - 1;

constexpr std::pair<SDL_Keycode, StandIns::Key> STAND_IN_KEYS[] = {
    {SDLK_LEFT, StandIns::Key::left},      {SDLK_RIGHT, StandIns::Key::right},
    {SDLK_UP, StandIns::Key::up},          {SDLK_DOWN, StandIns::Key::down},
    {SDLK_SPACE, StandIns::Key::shake},    {SDLK_LSHIFT, StandIns::Key::fingers},
    {SDLK_RSHIFT, StandIns::Key::fingers},
};

}  // namespace

Input::Input(Game& game, const Window& window)
    : _game(game),
      _window(window),
      _standIns({.touch = std::bind_front(&Game::touch, &game),
                 .reading = std::bind_front(&Game::accelerometerReading, &game)}) {}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        case SDL_MOUSEMOTION:
            if (_mouseDown)
                _game.touch(MOUSE_ID, TouchPhase::moved, toStage(event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN: return onFinger(TouchPhase::began, event.tfinger);
        case SDL_FINGERMOTION: return onFinger(TouchPhase::moved, event.tfinger);
        case SDL_FINGERUP: return onFinger(TouchPhase::ended, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key);
    }
}

void Input::cancel() {
    _mouseDown = false;
    _backDown = false;
    _standIns.cancel();
    _game.cancelTouches();
}

void Input::onMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT)
        return;
    const Point position = toStage(button.x, button.y);
    if (button.state == SDL_RELEASED) {
        // Still false after a press that marked a finger, so its release sends no touch.
        if (std::exchange(_mouseDown, false))
            _game.touch(MOUSE_ID, TouchPhase::ended, position);
    } else if (!_standIns.markFinger(position)) {
        _mouseDown = true;
        _game.touch(MOUSE_ID, TouchPhase::began, position);
    }
}

void Input::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives finger positions as fractions of the window, hence the scaling. The remainder
    // keeps the id below the mouse's.
    const Size window = _window.pointerSize();
    _game.touch(int(finger.fingerId % MOUSE_ID), phase,
                toStage(finger.x * window.width, finger.y * window.height));
}

void Input::onKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    // Key repeats arrive as further presses, so the back key acts once, on release.
    if (key.keysym.sym == SDLK_ESCAPE && std::exchange(_backDown, down) && !down)
        _game.backKeyReleased();
    for (const auto& [code, standIn] : STAND_IN_KEYS)
        if (code == key.keysym.sym)
            _standIns.setKey(standIn, down);
}

Point Input::toStage(double x, double y) const {
    // Built anew for each point, so a resize counts at once. A 320 x 480 stage in an 800 x 600
    // window covers 400 x 600 from x = 200, so the pointer at (400, 300) maps to (160, 240).
    return Viewport(_game.stageSize(), _window.pointerSize()).toStage({x, y});
}

}  // namespace quarnith
