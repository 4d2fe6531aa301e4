#pragma once

#include <memory>
#include <vector>

#include "engine/Platform.h"
#include "engine/State.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/TouchRouter.h"

namespace quarnith {

// The root of a game: the stage, its one active state and the frame clock. A host feeds it input,
// calls `tick` sixty times a second and draws what `render` leaves in `drawList`.
class Game {
public:
    Game(Platform& platform, Size designSize, Color stageColor);
    virtual ~Game();

    void tick();

    // Rebuilds the draw list; false when it came out as before and the screen can stay as it is.
    bool render();
    const DrawList& drawList() const { return _drawList; }

    // Positions are stage points. Phases out of order and numbers that are not finite are safe.
    void touch(int id, TouchPhase phase, Point position);
    void cancelTouch(int id);
    void cancelTouches();
    void accelerometerReading(const Acceleration& reading);
    virtual void backKeyReleased() {}

    // Pixels to a point: the most at which the design size still fits the screen.
    static double contentScaleFactor(Size screen, Size designSize);

    // The screen as it was at the start: in pixels, and in stage points.
    Size screenSize() const { return _screenSize; }
    Size stageSize() const { return _stageSize; }

    Container& stage() { return _stage; }
    State* state() { return _state; }
    SoundManager& sounds() { return _sounds; }

protected:
    // Releases the active state and sets up the new one below all else on the stage. Safe from
    // inside the old state's own listeners.
    void setState(std::unique_ptr<State> state);

    // For what outlives the states.
    Timeline& timeline() { return _timeline; }

private:
    void releaseState();

    Size _screenSize;
    Size _stageSize;
    SoundManager _sounds;
    Timeline _timeline;
    Container _stage;
    TouchRouter _touches{_stage};
    State* _state = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> _released;  // may still be on the call stack
    DrawList _drawList;
    DrawList _previousDrawList;
    bool _rendered = false;
};

}  // namespace quarnith
