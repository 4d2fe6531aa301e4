#pragma once

namespace quarnith {

// An accelerometer reading in g: flat on a table (0, 0, 1), upright (0, 1, 0), left edge down
// (1, 0, 0).
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

}  // namespace quarnith
