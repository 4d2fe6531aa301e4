#pragma once

#include "levels/PuzzleLevel.h"

namespace quarnith {

// A room of the first chapter: one door leaf, which slides up.
class SlidingDoorLevel : public PuzzleLevel {
protected:
    using PuzzleLevel::PuzzleLevel;

    struct Scene {
        std::optional<int> art = {};  // the number in its pictures' names; the room's unless given
        double bgTop = 63;
        Point arrow = {124, 179};
        Point door = {104, 127};
    };

    // The background, the exit arrow and the door, under whatever the room adds next.
    void addScene(const Scene& scene);

    // Moves an object from the room onto the leaf, to slide up with it. Its position stays as seen.
    void putOnDoor(DisplayObject* object);

    void openDoors() override;

    // All of `openDoors`, for a leaf that ends at another height in its container.
    void slideDoorTo(double y);

    // For a room that plays the sound of the door at a moment of its own.
    bool _doorIsSilent = false;

    Container* _doorCnt = nullptr;  // clipped to the closed leaf
    Container* _door = nullptr;     // the leaf, and what rides on it
};

}  // namespace quarnith
