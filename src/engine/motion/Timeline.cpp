/*
 * Advances everything by whole ticks: first tweens, then timers, then looping clips. Callbacks run
 * in the middle of this and may add or cancel work or close the timeline, so the loops check
 * _closed as they go and finished tweens are erased after their loop.
 */
#include "engine/motion/Timeline.h"

namespace quarnith {

void Timeline::tween(const Objects& objects, double seconds, const TweenTo& to) {
    if (_closed)
        return;
    // Tweens are held by pointer, so this reference survives growth of the list.
    Tween& tween = *_tweens.emplace_back(std::make_unique<Tween>(objects, seconds, to));
    if (tween.hasStarted())
        start(tween);
}

void Timeline::start(Tween& tween) {
    for (const auto& other : _tweens) {
        // Tweens still waiting are left alone; they make the running ones yield when their own
        // start comes.
        if (other.get() != &tween && other->hasStarted())
            other->yieldTo(tween);
    }
    tween.start();
}

void Timeline::fadeIn(const Objects& objects, double seconds, Action onComplete) {
    tween(objects, seconds,
          {.autoAlpha = 1, .ease = Ease::linear, .onComplete = std::move(onComplete)});
}

void Timeline::fadeOut(const Objects& objects, double seconds, Action onComplete) {
    tween(objects, seconds,
          {.autoAlpha = 0, .ease = Ease::linear, .onComplete = std::move(onComplete)});
}

void Timeline::killTweens(const Objects& objects) {
    // Tweens are released but not erased, so a callback may call this without shifting the list
    // that advanceTweens is walking.
    for (const auto& tween : _tweens) {
        for (const DisplayObject* object : objects)
            tween->release(object);
    }
}

void Timeline::killMoves(const DisplayObject* object) {
    for (const auto& tween : _tweens) {
        tween->release(object, Tween::Property::x);
        tween->release(object, Tween::Property::y);
    }
}

TimerId Timeline::after(Milliseconds delay, Action action) {
    const TimerId id{++_lastTimer};
    // At least one tick ahead, so an action that sets a new timer with no delay cannot keep
    // fireTimers looping within the same tick.
    _timers.push_back({id, _ticks + std::max(1, ticksIn(delay)), std::move(action)});
    return id;
}

void Timeline::cancel(TimerId id) {
    std::erase_if(_timers, [id](const Timer& timer) { return timer.id == id; });
}

void Timeline::animate(MovieClip* clip, double framesPerSecond) {
    _animations.push_back({clip->watch(), framesPerSecond / TICKS_PER_SECOND});
}

void Timeline::advance() {
    ++_ticks;
    advanceTweens();
    fireTimers();
    advanceAnimations();
}

// Tweens that a callback adds take their first step in the next tick.
void Timeline::advanceTweens() {
    for (std::size_t i = 0, count = _tweens.size(); i < count && !_closed; ++i) {
        Tween& tween = *_tweens[i];
        // A tween whose wait ends in this tick is started now and advanced from the next.
        if (tween.hasStarted())
            tween.advance();
        else if (!tween.isOver() && tween.awaitStart())
            start(tween);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->isOver(); });
}

void Timeline::fireTimers() {
    while (!_closed) {
        // Searches afresh after each action, which may have added or cancelled timers. Timers due
        // together fire in the order they were added.
        const auto due = std::find_if(_timers.begin(), _timers.end(),
                                      [this](const Timer& timer) { return timer.due <= _ticks; });
        if (due == _timers.end())
            return;
        // Taken out before it runs, so the action can change the timer list, or cancel its own id,
        // without destroying itself.
        const Action action = std::move(due->action);
        _timers.erase(due);
        action();
    }
}

void Timeline::advanceAnimations() {
    std::erase_if(_animations, [](const Animation& animation) { return !animation.clip.get(); });
    for (Animation& animation : _animations) {
        animation.framesDue += animation.framesPerTick;
        // The margin makes up for rounding: ten steps of 0.1 add up to slightly less than 1 and
        // must still turn the frame. At 2.5 frames per tick, two frames pass in the first tick and
        // three in the next. The cast holds because animate accepts nothing but a MovieClip.
        for (; animation.framesDue > 1 - 1e-9 && !_closed; --animation.framesDue)
            static_cast<MovieClip*>(animation.clip.get())->nextFrame();
    }
}

}  // namespace quarnith
