#pragma once

#include <optional>
#include <vector>

#include "engine/Ticks.h"
#include "engine/display/Objects.h"
#include "engine/motion/Ease.h"

namespace quarnith {

constexpr int FOREVER = -1;

// Where a tween goes and how. What is not named stays as it is.
struct TweenTo {
    std::optional<Point> position = {};  // x and y at once
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> scale = {};  // both axes
    std::optional<double> scaleX = {};
    std::optional<double> scaleY = {};
    std::optional<double> rotation = {};  // radians; from the angle shown, by no shorter way
    std::optional<double> alpha = {};
    std::optional<double> autoAlpha = {};  // alpha, and hidden exactly while that is 0
    Ease ease = Ease::quadOut;
    double delay = 0;   // seconds
    int repeat = 0;     // passes after the first, or FOREVER
    bool yoyo = false;  // every other pass runs backwards
    Action onUpdate = {};
    Action onComplete = {};
};

// Moves properties of some objects over time. A timeline runs it.
class Tween {
public:
    enum class Property { x, y, scaleX, scaleY, rotation, alpha };

    Tween(const Objects& objects, double seconds, const TweenTo& to);

    bool isOver() const { return _over; }

    // Counts the delay down; true at the one tick at which it runs out.
    bool awaitStart() { return _delayTicks > 0 && --_delayTicks == 0; }
    bool hasStarted() const { return _delayTicks == 0; }

    // Reads the start values. A tween of no duration then completes at once.
    void start();
    void advance();

    // A tween that is left with nothing to move is over, and does not complete.
    void release(const DisplayObject* object, std::optional<Property> property = {});
    void yieldTo(const Tween& newer);

private:
    struct Track {
        Watch<DisplayObject> object;
        Property property;
        double to;
        double from = 0;
    };

    void apply(double progress);

    std::vector<Track> _tracks;
    double _seconds;
    Ease _ease;
    int _delayTicks;
    int _repeat;
    bool _yoyo;
    bool _autoAlpha;
    Action _onUpdate;
    Action _onComplete;
    int _ticks = 0;
    bool _over = false;
};

}  // namespace quarnith
