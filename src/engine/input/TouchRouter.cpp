/*
 * Keeps one record per finger on the stage, with the target found when its touch began, and
 * delivers later phases to that target and its parents. Listeners may route touches, cancel them
 * or destroy objects while they run, so delivery works on copies and watches rather than on the
 * list itself.
 */
#include "engine/input/TouchRouter.h"

#include "engine/display/Container.h"

namespace quarnith {

void TouchRouter::route(int id, TouchPhase phase, Point position) {
    // No screen is this large; the test also fails for what is not a number.
    const bool real = position.isNear({}, 1e5);
    if (phase == TouchPhase::began) {
        // A finger that begins twice without ending has its first touch cancelled, so listeners
        // see that one close.
        cancel(id);
        DisplayObject* target = real ? _stage.hitTest(position) : nullptr;
        if (!target)
            return;
        _fingers.push_back({{id, phase, position, position}, target->watch()});
        return deliver(_fingers.back());
    }

    const auto finger = find(id);
    if (finger == _fingers.end())
        return;
    // A bad position leaves the last good one in place: a move is then dropped, but an end is
    // still delivered.
    if (real)
        finger->touch.position = position;
    finger->touch.phase = phase;
    if (phase == TouchPhase::ended)
        end(finger, false);
    else if (real)
        deliver(*finger);
}

void TouchRouter::cancel(int id) {
    if (const auto finger = find(id); finger != _fingers.end())
        end(finger, true);
}

void TouchRouter::cancelAll() {
    // Starts from the front again each time, because a listener may have changed the list.
    while (!_fingers.empty())
        end(_fingers.begin(), true);
}

std::vector<TouchRouter::Finger>::iterator TouchRouter::find(int id) {
    return std::find_if(_fingers.begin(), _fingers.end(),
                        [id](const Finger& finger) { return finger.touch.id == id; });
}

void TouchRouter::end(std::vector<Finger>::iterator place, bool cancelled) {
    // The record goes before the listeners run, so one that cancels this finger finds nothing and
    // no second end is sent.
    Finger finger = *place;
    _fingers.erase(place);
    finger.touch.phase = TouchPhase::ended;
    finger.touch.cancelled = cancelled;
    deliver(finger);
}

// Up from the target through its parents. Any listener may take the rest off the stage.
void TouchRouter::deliver(Finger finger) {
    for (Watch<DisplayObject> next = finger.target; isOnStage(next.get());) {
        DisplayObject* object = next.get();
        // The parent is noted before the dispatch, which may destroy the object. If the parent
        // goes too, its watch turns null and the walk stops.
        next = object->parent() ? object->parent()->watch() : Watch<DisplayObject>();
        object->dispatch(finger.touch);
    }
}

bool TouchRouter::isOnStage(const DisplayObject* object) const {
    while (object && object != &_stage)
        object = object->parent();
    return object != nullptr;
}

}  // namespace quarnith
