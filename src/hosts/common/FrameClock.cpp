/*
 * Counts frames in sixths of a tick, each at the running average length of recent frames, and
 * carries the gap to real time until it exceeds half a tick.
 */
#include "hosts/common/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace quarnith {
namespace {

constexpr int STEPS_PER_TICK = FrameClock::STEPS_PER_TICK;
constexpr double TOLERANCE = STEPS_PER_TICK / 2.0;

int usualLength(double steps) {
    // Short frames round to single steps, 3 at 120 Hz and 4 at 90 Hz; from 4.5 up they round to
    // whole ticks, so 5.8 counts as 6.
    if (steps < 4.5)
        return int(std::lround(steps));
    return int(std::lround(steps / STEPS_PER_TICK)) * STEPS_PER_TICK;
}

}  // namespace

int FrameClock::advance(double seconds) {
    const double elapsed = _lastFrame ? (seconds - *_lastFrame) * TICKS_PER_SECOND : 1;
    _lastFrame = seconds;

    const double steps = std::clamp<double>(elapsed, 0, MAX_TICKS_PER_FRAME) * STEPS_PER_TICK;
    _uncounted += steps;
    _averageFrame += (steps - _averageFrame) / 10;
    int counted = usualLength(_averageFrame);
    if (std::abs(_uncounted - counted) > TOLERANCE)
        counted = std::max(0, int(std::lround(_uncounted)));
    _uncounted -= counted;

    _steps += counted;
    const int ticks = _steps / STEPS_PER_TICK;
    _steps %= STEPS_PER_TICK;
    return std::min(ticks, MAX_TICKS_PER_FRAME);
}

}  // namespace quarnith
