#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace quarnith {

// A picture, a text or (with neither) a plain rectangle.
struct SceneObject {
    int id = 0;  // the same for as long as the object lives
    std::string picture;
    std::optional<std::string> text;
    Rect bounds;          // on the stage
    double alpha = 1;     // its parents' included
    double rotation = 0;  // degrees
};

// What is on the screen, as plain data.
struct Scene {
    std::string state;                 // loading, home, select, room or empty
    int room = 0;                      // 0 outside a room
    std::vector<SceneObject> objects;  // the visible ones in drawing order, alpha 0 included
};

}  // namespace quarnith
