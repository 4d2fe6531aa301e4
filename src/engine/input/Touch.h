#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace quarnith {

enum class TouchPhase { began, moved, ended };

// One phase of one finger's touch. Every phase goes to the object on which the touch began,
// wherever the finger is by then, and from there up through that object's parents.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Point position;          // on the stage
    Point start;             // where it began, on the stage
    bool cancelled = false;  // it was ended by the system, not by the player

    bool began() const { return phase == TouchPhase::began; }
    bool moved() const { return phase == TouchPhase::moved; }
    bool ended() const { return phase == TouchPhase::ended; }

    // Ended by the player: what a press or a drop waits for.
    bool lifted() const { return ended() && !cancelled; }
};

using TouchListener = std::function<void(const Touch&)>;

}  // namespace quarnith
