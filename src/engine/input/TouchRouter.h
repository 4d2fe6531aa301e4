#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"

namespace quarnith {

// Hands touches to the display list, and guarantees their order: whatever a device reports, a touch
// begins once, may move, and ends once.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& stage) : _stage(stage) {}

    void route(int id, TouchPhase phase, Point position);
    void cancel(int id);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        Watch<DisplayObject> target;
    };

    std::vector<Finger>::iterator find(int id);
    void end(std::vector<Finger>::iterator place, bool cancelled);
    void deliver(Finger finger);
    bool isOnStage(const DisplayObject* object) const;

    DisplayObject& _stage;
    std::vector<Finger> _fingers;
};

}  // namespace quarnith
