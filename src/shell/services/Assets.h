#pragma once

#include "engine/assets/AssetManager.h"

namespace quarnith {

// The dark of the tomb: round the room area, and in every fade.
constexpr Color STAGE_COLOR = 0x241A0E;

// The pictures, and the size of the screen that they are laid out on.
struct Assets {
    AssetManager assets;
    double realBaseWidth;  // whole points
    double realBaseHeight;

    Rect screen() const { return {0, 0, realBaseWidth, realBaseHeight}; }

    // Rooms and their popups keep clear of the foot of the screen.
    double roomHeight() const { return realBaseHeight - 50; }
};

// The half of a length as the layouts take it: in whole points, cut off.
inline double half(double length) {
    return std::trunc(std::trunc(length) / 2);
}

}  // namespace quarnith
