/*
 * Turns held keys and marked points into acceleration readings and touches of several fingers.
 * Each tick() eases the tilt towards the direction keys, adds a running shake and sends the
 * reading, but falls silent at rest. While the fingers key is down, markFinger() collects points;
 * letting go puts them all down together, and tick() lifts them after PRESS_TICKS. withMarks()
 * draws the points over a copy of the frame.
 */
#include "hosts/common/StandIns.h"

#include <utility>

namespace quarnith {
namespace {

// In g per tick. Tilt builds slowly, so that a tap on a key is a nudge of a point or two, and falls
// quickly, so that things stop where they are let go.
constexpr double TILT_RISE = 1.0 / 30;
constexpr double TILT_FALL = 1.0 / 5;

constexpr double SHAKE_G = 1.5;
constexpr int SWING_TICKS = 4;
constexpr int SHAKE_TICKS = 4 * SWING_TICKS;

constexpr int PRESS_TICKS = 15;
constexpr std::size_t MAX_FINGERS = 10;

// Goes at most one step and never past the target, so a released tilt lands on exactly 0, which
// the test for rest needs. From 0.5 with target -1 it falls to 0.3, 0.1 and -0.1, then rises
// slowly on the new side.
double easeTilt(double tilt, int target) {
    const double step = target != 0 && tilt * target >= 0 ? TILT_RISE : TILT_FALL;
    return std::clamp<double>(target, tilt - step, tilt + step);
}

// Gravity is 1 g however the device is held, so no tilt can pass for a shake.
Acceleration gravity(Point tilt) {
    // Two keys together can reach (1, 1), which is scaled to about (0.71, 0.71, 0).
    const double length = tilt.length();
    if (length >= 1)
        return {tilt.x / length, tilt.y / length, 0};
    return {tilt.x, tilt.y, std::sqrt(1 - length * length)};
}

void addDisc(DrawList& list, Point center, double radius, std::array<std::uint8_t, 4> color) {
    constexpr int SIDES = 24;
    const auto corner = [&](double distance, int side) {
        const double angle = 2 * PI * side / SIDES;
        return Vertex{.x = float(center.x + distance * std::cos(angle)),
                      .y = float(center.y + distance * std::sin(angle)),
                      .color = color,
                      .solid = 255};
    };
    for (int side = 0; side < SIDES; ++side)
        list.vertices.insert(list.vertices.end(),
                             {corner(0, 0), corner(radius, side), corner(radius, side + 1)});
}

}  // namespace

void StandIns::setKey(Key key, bool down) {
    // A repeated event for a key already in that state changes nothing.
    if (std::exchange(_keys[int(key)], down) == down)
        return;
    if (key == Key::shake && down && _shakeTicks == 0)
        _shakeTicks = SHAKE_TICKS;
    // This ends a press still running, so points are added only between presses and the fingers
    // lifted are those that were put down.
    if (key == Key::fingers && down)
        liftFingers();
    if (key == Key::fingers && !down && !_fingers.empty()) {
        _pressTicks = PRESS_TICKS;
        sendTouches(TouchPhase::began);
    }
}

bool StandIns::markFinger(Point onStage) {
    if (!isDown(Key::fingers))
        return false;
    // Beyond the limit the point is dropped, yet the result is still true.
    if (_fingers.size() < MAX_FINGERS) {
        _fingers.push_back(onStage);
        _marksChanged = true;
    }
    return true;
}

void StandIns::tick() {
    sendReading();
    if (_pressTicks == 1)
        liftFingers();
    else if (_pressTicks > 1)
        --_pressTicks;
}

// Forgets the fingers without sending an end for their touches.
void StandIns::cancel() {
    _keys = {};
    _pressTicks = 0;
    _marksChanged |= !_fingers.empty();
    _fingers.clear();
}

bool StandIns::takeMarksChanged() {
    return std::exchange(_marksChanged, false);
}

const DrawList& StandIns::withMarks(const DrawList& frame) {
    if (_fingers.empty())
        return frame;
    _markedFrame = frame;
    for (const Point finger : _fingers) {
        addDisc(_markedFrame, finger, 9, {0, 0, 0, 110});
        addDisc(_markedFrame, finger, 7, {200, 180, 130, 200});
    }
    // The discs follow the frame's own vertices, so one batch without a page covers them all.
    const int first = int(frame.vertices.size());
    _markedFrame.batches.push_back(
        {.first = first, .count = int(_markedFrame.vertices.size()) - first});
    return _markedFrame;
}

void StandIns::sendReading() {
    _tilt = {easeTilt(_tilt.x, isDown(Key::left) - isDown(Key::right)),
             easeTilt(_tilt.y, isDown(Key::down) - isDown(Key::up))};
    if (isDown(Key::shake) && _shakeTicks == 0)
        _shakeTicks = SHAKE_TICKS;

    // The first reading at rest still goes out, so the receiver sees the device level; later ones
    // are held back.
    const bool wasAtRest = std::exchange(_atRest, _tilt == Point{} && _shakeTicks == 0);
    if (_atRest && wasAtRest)
        return;

    Acceleration reading = gravity(_tilt);
    if (_shakeTicks > 0) {
        // The sign changes every SWING_TICKS: counts 15 to 12 swing up, 11 to 8 down, and so on to
        // 0.
        const double swing = --_shakeTicks / SWING_TICKS % 2 ? SHAKE_G : -SHAKE_G;
        reading = {reading.x + swing, reading.y + swing, reading.z + swing};
    }
    _output.reading(reading);
}

void StandIns::sendTouches(TouchPhase phase) {
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        _output.touch(FIRST_FINGER_ID + int(i), phase, _fingers[i]);
}

void StandIns::liftFingers() {
    if (std::exchange(_pressTicks, 0) == 0)
        return;
    sendTouches(TouchPhase::ended);
    _fingers.clear();
    _marksChanged = true;
}

}  // namespace quarnith
