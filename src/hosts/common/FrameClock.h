#pragma once

#include <optional>

namespace quarnith {

// Turns the real times of a display's frames into ticks of 1/60 s. Frame times jitter, so a frame
// counts as the usual length that it is nearest to, until the difference has added up.
class FrameClock {
public:
    static constexpr int TICKS_PER_SECOND = 60;

    // The rest of a longer frame is dropped: the game slows down rather than races.
    static constexpr int MAX_TICKS_PER_FRAME = 4;

    // How many ticks to run for the frame at `seconds`, on any steady clock.
    int advance(double seconds);

    // Call after a pause: the time since the last frame does not count.
    void reset() { *this = {}; }

private:
    std::optional<double> _lastFrame;
    double _uncounted = 0;  // real time less counted time, in steps
    int _steps = 0;         // counted, but not yet a whole tick
};

}  // namespace quarnith
