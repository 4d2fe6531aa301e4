/*
 * Moves properties of display objects from the values they have at the start to given targets,
 * with one track per object and property. start() reads the starting values; each advance() then
 * adds a tick, turns it into a progress and writes the values. Tracks watch their objects without
 * owning them, so advance() first drops the tracks of objects that are gone. A tween ends by
 * playing its last pass, which completes it, or by losing its last track, which does not.
 */
#include "engine/motion/Tween.h"

namespace quarnith {
namespace {

using Property = Tween::Property;

double get(const DisplayObject& object, Property property) {
    switch (property) {
        case Property::x: return object.x;
        case Property::y: return object.y;
        case Property::scaleX: return object.scaleX;
        case Property::scaleY: return object.scaleY;
        case Property::rotation: return object.rotation();
        case Property::alpha: return object.alpha();
    }
    return 0;
}

void set(DisplayObject& object, Property property, double value) {
    switch (property) {
        case Property::x: object.x = value; break;
        case Property::y: object.y = value; break;
        case Property::scaleX: object.scaleX = value; break;
        case Property::scaleY: object.scaleY = value; break;
        case Property::rotation: object.setRotation(value); break;
        case Property::alpha: object.setAlpha(value); break;
    }
}

}  // namespace

Tween::Tween(const Objects& objects, double seconds, const TweenTo& to)
    : _seconds(seconds),
      _ease(to.ease),
      _delayTicks(ticksIn(to.delay)),
      _repeat(to.repeat),
      _yoyo(to.yoyo),
      _autoAlpha(to.autoAlpha.has_value()),
      _onUpdate(to.onUpdate),
      _onComplete(to.onComplete) {
    for (DisplayObject* object : objects) {
        const auto track = [&](Property property, std::optional<double> value) {
            if (value)
                _tracks.push_back({object->watch(), property, *value});
        };
        // The combined value wins where both are named: position over x and y, scale over scaleX
        // and scaleY, autoAlpha over alpha.
        track(Property::x, to.position ? to.position->x : to.x);
        track(Property::y, to.position ? to.position->y : to.y);
        track(Property::scaleX, to.scale ? to.scale : to.scaleX);
        track(Property::scaleY, to.scale ? to.scale : to.scaleY);
        track(Property::rotation, to.rotation);
        track(Property::alpha, to.autoAlpha ? to.autoAlpha : to.alpha);
    }
}

void Tween::start() {
    for (Track& track : _tracks) {
        DisplayObject* object = track.object.get();
        if (!object)
            continue;
        track.from = get(*object, track.property);
        // A cover that fades in has to take touches from this very moment.
        if (_autoAlpha && track.property == Property::alpha && track.to > 0)
            object->visible = true;
    }
    if (_seconds <= 0)
        advance();
}

void Tween::advance() {
    release(nullptr);  // the objects that are gone
    if (_over)
        return;

    ++_ticks;
    const bool last =
        _seconds <= 0 || (_repeat != FOREVER && _ticks >= ticksIn(_seconds * (_repeat + 1)));
    // On the last tick t must be 1, not 0 of a further pass, so pass stays at _repeat. For 0.5 s,
    // one repeat and yoyo, tick 36 gives passes 1.2, pass 1, t 0.2 and progress 0.8 before easing;
    // the end gives passes 2, t 1 and progress 0, back at the start.
    const double passes = last ? _repeat + 1 : _ticks * TICK_SECONDS / _seconds;
    const int pass = last ? _repeat : static_cast<int>(passes);
    const double t = passes - pass;
    apply(eased(_ease, _yoyo && pass % 2 == 1 ? 1 - t : t));

    if (_onUpdate)
        _onUpdate();
    // The update callback may have released the last track, and then nothing completes.
    if (last && !_over) {
        _over = true;
        if (_onComplete)
            _onComplete();
    }
}

// Needs live objects, which the release in advance() provides. At progress 1 it writes the target
// itself, as the sum could miss it by a rounding error.
void Tween::apply(double progress) {
    for (const Track& track : _tracks) {
        DisplayObject& object = *track.object.get();
        // Rooms compare end values exactly.
        set(object, track.property,
            progress == 1 ? track.to : track.from + (track.to - track.from) * progress);
        if (_autoAlpha && track.property == Property::alpha)
            object.visible = object.alpha() > 0;
    }
}

// Without a property, all tracks of the object go. A null object matches the tracks whose object
// is gone.
void Tween::release(const DisplayObject* object, std::optional<Property> property) {
    std::erase_if(_tracks, [&](const Track& track) {
        return track.object.get() == object && (!property || track.property == *property);
    });
    _over = _over || _tracks.empty();
}

// Gives up just the pairs of object and property that the newer tween moves: if that moves x, a
// fade of the same object goes on.
void Tween::yieldTo(const Tween& newer) {
    for (const Track& track : newer._tracks)
        release(track.object.get(), track.property);
}

}  // namespace quarnith
