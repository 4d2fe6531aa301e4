#include "hosts/web/WebHost.h"

#include <utility>

#include "hosts/web/Browser.h"
#include "shell/Folders.h"

namespace quarnith {

WebHost::WebHost(Size screenSize, unsigned seed)
    : _platform(screenSize),
      _game(_platform, {.seed = seed}),
      _standIns({
          .touch = [this](int id, TouchPhase phase, Point at) { _game.touch(id, phase, at); },
          .reading = [this](const Acceleration& reading) { _game.accelerometerReading(reading); },
      }),
      _viewport(_game.stageSize(), screenSize) {}

bool WebHost::startGraphics() {
    // A new context holds no textures, so counting from zero makes draw upload the pages again.
    _uploadedPages = 0;
    _canvasIsBlank = true;
    return _renderer.start();
}

void WebHost::resize(Size canvas) {
    _viewport = Viewport(_game.stageSize(), canvas);
    _canvasIsBlank = true;
    draw();  // now, or the blank canvas would show for a frame
}

void WebHost::frame(double seconds) {
    for (int ticks = _clock.advance(seconds); ticks > 0; --ticks) {
        _standIns.tick();
        _game.tick();
    }
    draw();
    if (_game.state() && !std::exchange(_hasStarted, true))
        browserStarted(scaleFactor(_game.screenSize()));
}

void WebHost::touch(int id, TouchPhase phase, Point position) {
    const Point onStage = _viewport.toStage(position);
    if (phase != TouchPhase::began || !_standIns.markFinger(onStage))
        _game.touch(id, phase, onStage);
}

void WebHost::interrupt() {
    _standIns.cancel();
    _game.cancelTouches();
    _clock.reset();
}

// While the context is lost, WebGL ignores all of this.
void WebHost::draw() {
    for (; _uploadedPages < browserPageCount(); ++_uploadedPages) {
        _renderer.bindPage(_uploadedPages);
        browserUploadPage(_uploadedPages);
    }
    // Both are called ahead of the test, where || could skip them.
    const bool gameChanged = _game.render();
    const bool marksChanged = _standIns.takeMarksChanged();
    if (std::exchange(_canvasIsBlank, false) || gameChanged || marksChanged)
        _renderer.draw(_standIns.withMarks(_game.drawList()), _viewport);
}

}  // namespace quarnith
