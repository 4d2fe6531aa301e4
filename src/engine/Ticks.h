#pragma once

#include <chrono>
#include <cmath>
#include <functional>

namespace quarnith {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;
using Action = std::function<void()>;

// Game time moves in whole ticks, whatever the display's rate.
constexpr int TICKS_PER_SECOND = 60;
constexpr double TICK_SECONDS = 1.0 / TICKS_PER_SECOND;

// The first tick at which this much time has passed.
inline int ticksIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * TICKS_PER_SECOND - 1e-6));
}

inline int ticksIn(Milliseconds time) {
    return ticksIn(static_cast<double>(time.count()) / 1000);
}

}  // namespace quarnith
