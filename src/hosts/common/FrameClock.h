#pragma once

#include <optional>

#include "engine/Ticks.h"

namespace quarnith {

// Turns the real times of a display's frames into ticks of 1/60 s. Frame times jitter, so a frame
// counts as long as this display's frames usually are, until the difference has added up.
class FrameClock {
public:
    // The rest of a longer frame is dropped: the game slows down rather than races.
    static constexpr int MAX_TICKS_PER_FRAME = 4;

    // In sixths of a tick, frames at 120, 90 and 60 Hz are whole numbers: 3, 4 and 6.
    static constexpr int STEPS_PER_TICK = 6;

    // How many ticks to run for the frame at `seconds`, on any steady clock.
    int advance(double seconds);

    // Call after a pause: the time since the last frame does not count.
    void reset() { *this = {}; }

private:
    std::optional<double> _lastFrame;
    double _averageFrame = STEPS_PER_TICK;
    double _uncounted = 0;  // real time less counted time, in steps
    int _steps = 0;         // counted, but not yet a whole tick
};

}  // namespace quarnith
