#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/motion/Tween.h"

namespace quarnith {

// Names a one-shot timer. Cancelling one that has fired, or `TimerId{}`, does nothing.
enum class TimerId : std::uint32_t {};

// Runs tweens, one-shot timers and frame animations on the frame clock. Any of their callbacks may
// start or stop others, or close the timeline.
class Timeline {
public:
    // When it starts, the tween takes its properties over from the running tweens of its objects.
    void tween(const Objects& objects, double seconds, const TweenTo& to);

    // Linear fades that hide the objects at alpha 0 and show them above it.
    void fadeIn(const Objects& objects, double seconds, Action onComplete = {});
    void fadeOut(const Objects& objects, double seconds, Action onComplete = {});

    // The objects stay as they are, and no completion runs for them.
    void killTweens(const Objects& objects);

    // The same for their position only, when a finger takes over.
    void killMoves(const DisplayObject* object);

    TimerId after(Milliseconds delay, Action action);
    void cancel(TimerId timer);

    // Loops the clip's frames for as long as it lives.
    void animate(MovieClip* clip, double framesPerSecond);

    // Game time since the timeline was made.
    Milliseconds now() const { return Milliseconds(_ticks * 1000 / TICKS_PER_SECOND); }

    void advance();

    // From now on nothing runs, whatever is started.
    void close() { _closed = true; }
    bool isClosed() const { return _closed; }

private:
    struct Timer {
        TimerId id;
        std::int64_t due;
        Action action;
    };
    struct Animation {
        Watch<DisplayObject> clip;
        double framesPerTick;
        double framesDue = 0;
    };

    void start(Tween& tween);
    void advanceTweens();
    void fireTimers();
    void advanceAnimations();

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::vector<Timer> _timers;
    std::vector<Animation> _animations;
    std::int64_t _ticks = 0;
    std::uint32_t _lastTimer = 0;
    bool _closed = false;
};

}  // namespace quarnith
