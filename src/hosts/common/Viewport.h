#pragma once

#include "engine/Geometry.h"

namespace quarnith {

// The stage fitted as a whole into the middle of a window of any size. The window may be measured
// in any unit: pixels to draw, the pointer's own units to touch.
class Viewport {
public:
    Viewport(Size stage, Size window) : _stage(stage), _window(window) {
        const double scale = std::min(window.width / stage.width, window.height / stage.height);
        _area.width = std::max(1.0, nearest(stage.width * scale));
        _area.height = std::max(1.0, nearest(stage.height * scale));
        _area.x = std::floor((window.width - _area.width) / 2);
        _area.y = std::floor((window.height - _area.height) / 2);
    }

    Size stage() const { return _stage; }
    Size window() const { return _window; }

    // Where the stage lies in the window, from its top left, in whole units.
    Rect area() const { return _area; }

    Point toStage(Point inWindow) const {
        return {(inWindow.x - _area.x) * _stage.width / _area.width,
                (inWindow.y - _area.y) * _stage.height / _area.height};
    }

private:
    Size _stage;
    Size _window;
    Rect _area;
};

}  // namespace quarnith
