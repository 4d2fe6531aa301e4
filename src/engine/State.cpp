/*
 * Passes sensor readings to a listener that is kept alive through its call, and ties actions to
 * the life of their state.
 */
#include "engine/State.h"

namespace quarnith {

void State::setAccelerometerListener(AccelerometerListener listener) {
    _accelerometerListener = std::make_shared<AccelerometerListener>(std::move(listener));
}

Action State::whileActive(Action action) {
    return [this, self = watch(), action = std::move(action)] {
        // The watch comes first, because `isClosed` reads a state that may be gone.
        if (self.get() && !isClosed())
            action();
    };
}

void State::readAccelerometer(const Acceleration& reading) {
    _acceleration = reading;
    if (const auto listener = _accelerometerListener)
        (*listener)(reading);
}

}  // namespace quarnith
