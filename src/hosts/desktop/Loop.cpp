#include "hosts/desktop/Loop.h"

#include <thread>
#include <utility>

namespace quarnith {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto TICK = Clock::duration(std::chrono::seconds(1)) / TICKS_PER_SECOND;

// Waking costs more than ticking, so once the picture has stood still for a while the ticks run
// three at a time, until the picture changes or input comes.
constexpr auto STILL_BEFORE_DOZING = std::chrono::seconds(1);
constexpr int DOZE_MILLISECONDS = 2 * 1000 / TICKS_PER_SECOND;

double secondsNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

void Loop::run() {
    Clock::time_point nextFrame = Clock::now();
    for (pollEvents(); !_platform.exited(); pollEvents()) {
        if (_inBackground) {
            SDL_WaitEvent(nullptr);
            continue;
        }
        runFrame();

        // Showing a frame may wait for the display, but a frame that is not shown does not.
        nextFrame = std::max(nextFrame + TICK, Clock::now());
        std::this_thread::sleep_until(nextFrame);
        if (nextFrame - _lastActivity > STILL_BEFORE_DOZING)
            SDL_WaitEventTimeout(nullptr, DOZE_MILLISECONDS);
    }
}

void Loop::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _lastActivity = Clock::now();
        if (event.type == SDL_QUIT)
            _platform.exit();
        else if (event.type == SDL_WINDOWEVENT)
            onWindowEvent(event.window);
        else if (event.type == SDL_KEYUP && !SDL_GetKeyboardFocus())
            _input.cancel();  // SDL lets go of the keys before it reports the lost focus
        else
            _input.handle(event);
    }
}

void Loop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return _input.cancel();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _needsDrawing = true;
    }
}

void Loop::setInBackground(bool inBackground) {
    _inBackground = inBackground;
    _platform.speaker().setPaused(inBackground);
    _clock.reset();
    _needsDrawing = true;
    if (inBackground)
        _input.cancel();
}

void Loop::runFrame() {
    StandIns& standIns = _input.standIns();
    _platform.deliver();
    for (int ticks = _clock.advance(secondsNow()); ticks > 0; --ticks) {
        standIns.tick();
        _game.tick();
    }

    _needsDrawing |= _game.render();
    _needsDrawing |= standIns.takeMarksChanged();
    if (std::exchange(_needsDrawing, false)) {
        _platform.window().show(standIns.withMarks(_game.drawList()), _game.stageSize());
        _lastActivity = Clock::now();
    }
}

}  // namespace quarnith
