#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/input/Acceleration.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawList.h"

namespace quarnith {

// What a keyboard and a mouse do in place of a phone's sensor and of several fingers: the arrow
// keys tilt, Space shakes, and Shift-clicks mark fingers that all land when Shift is let go and
// lift together a moment later.
class StandIns {
public:
    enum class Key { left, right, up, down, shake, fingers };

    // Marked fingers count up from this touch id, clear of any real one.
    static constexpr int FIRST_FINGER_ID = 1 << 20;

    struct Output {
        std::function<void(int id, TouchPhase, Point)> touch;
        std::function<void(const Acceleration&)> reading;
    };

    explicit StandIns(Output output) : _output(std::move(output)) {}

    void setKey(Key key, bool down);

    // Offer every mouse press here first: true when it marked a finger and so is no touch.
    bool markFinger(Point onStage);

    // Call before each of the game's ticks. Sends no readings while it lies flat and still, so
    // that it never argues with a real sensor.
    void tick();

    // On loss of focus: lets go of the keys and forgets the fingers, whose touches the host
    // cancels.
    void cancel();

    // True once after marks came or went: the screen needs drawing though the game has not changed.
    bool takeMarksChanged();

    // The game's frame with the marks on top; valid until the next call.
    const DrawList& withMarks(const DrawList& frame);

private:
    bool isDown(Key key) const { return _keys[int(key)]; }
    void sendReading();
    void sendTouches(TouchPhase phase);
    void liftFingers();

    Output _output;
    std::array<bool, 6> _keys{};
    Point _tilt;
    int _shakeTicks = 0;  // left of the current shake
    bool _atRest = true;
    std::vector<Point> _fingers;
    int _pressTicks = 0;  // until the landed fingers lift
    bool _marksChanged = false;
    DrawList _markedFrame;
};

}  // namespace quarnith
