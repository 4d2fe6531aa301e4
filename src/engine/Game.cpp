/*
 * Moves the game on one tick at a time and rebuilds the stage's draw list to compare with the
 * last. A replaced state leaves the stage at once but lives in `_released` until the next tick, as
 * its own code may still be running.
 */
#include "engine/Game.h"

#include <utility>

namespace quarnith {

double Game::contentScaleFactor(Size screen, Size designSize) {
    // The smaller ratio lets both sides fit: a 1200 by 1600 screen and a 400 by 500 design give 3
    // and 3.2, so 3 is used.
    return std::min(screen.width / designSize.width, screen.height / designSize.height);
}

Game::Game(Platform& platform, Size designSize, Color stageColor)
    : _screenSize(platform.screenSize()), _sounds(platform.audio()) {
    const double scale = contentScaleFactor(_screenSize, designSize);
    _stageSize = {_screenSize.width / scale, _screenSize.height / scale};
    _drawList.background = _previousDrawList.background = stageColor;
}

Game::~Game() = default;

void Game::tick() {
    _released.clear();
    _sounds.advance();
    State* const state = _state;
    _timeline.advance();
    if (state)
        state->advance();
    // The timeline or the state's own `advance` may have switched states; the new one then starts
    // with the next tick.
    if (state && state == _state)
        state->update(TICK_SECONDS);
}

// Building a list costs microseconds, so comparing two is cheaper than keeping dirty flags right.
bool Game::render() {
    std::swap(_drawList, _previousDrawList);
    _drawList.clear();
    _stage.render({&_drawList, {0, 0, _stageSize.width, _stageSize.height}});
    return !std::exchange(_rendered, true) || _drawList != _previousDrawList;
}

void Game::touch(int id, TouchPhase phase, Point position) {
    _touches.route(id, phase, position);
}

void Game::cancelTouch(int id) {
    _touches.cancel(id);
}

void Game::cancelTouches() {
    _touches.cancelAll();
}

void Game::accelerometerReading(const Acceleration& reading) {
    // One NaN or infinity spoils the sum, so a single test covers all three axes.
    if (!_state || !std::isfinite(reading.x + reading.y + reading.z))
        return;
    const auto limit = [](double g) { return std::clamp(g, -16.0, 16.0); };  // a sensor's range
    _state->readAccelerometer({limit(reading.x), limit(reading.y), limit(reading.z)});
}

void Game::setState(std::unique_ptr<State> state) {
    releaseState();
    _state = state.get();
    _stage.addChild(std::move(state));
    _stage.setChildIndex(_state, 0);
    _state->initialize();
}

void Game::releaseState() {
    if (!_state)
        return;
    _state->close();
    _state->destroy();
    _released.push_back(_stage.removeChild(std::exchange(_state, nullptr)));
}

}  // namespace quarnith
