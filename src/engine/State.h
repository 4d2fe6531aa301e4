#pragma once

#include <functional>

#include "engine/display/Container.h"
#include "engine/input/Acceleration.h"
#include "engine/motion/Timeline.h"

namespace quarnith {

// One screen of a game. It owns everything that it starts: its objects, tweens, timers, animations
// and sensor listener end with it, so no state keeps a clean-up list.
class State : public Container, public Timeline {
public:
    using AccelerometerListener = std::function<void(const Acceleration&)>;

    virtual void initialize() {}
    virtual void update(double /*timeDelta*/) {}
    virtual void destroy() {}

    // A state has one listener at a time, which may replace or remove itself while it runs.
    void setAccelerometerListener(AccelerometerListener listener);
    void removeAccelerometerListener() { _accelerometerListener.reset(); }

    // The latest reading since the state was set up; all zero before the first.
    const Acceleration& acceleration() const { return _acceleration; }

    // For handing to what outlives the state: the action does nothing once the state is released.
    Action whileActive(Action action);

private:
    friend class Game;

    void readAccelerometer(const Acceleration& reading);

    std::shared_ptr<AccelerometerListener> _accelerometerListener;
    Acceleration _acceleration;
};

}  // namespace quarnith
