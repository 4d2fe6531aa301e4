/*
 * Builds a room around one clipped door leaf and opens it by sliding the leaf out of its clip.
 * Scenes come first: the other methods use the containers that addScene makes.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {

void SlidingDoorLevel::addScene(const Scene& scene) {
    const std::string art = std::to_string(scene.art.value_or(_levelNr));
    addImage("bg" + art, {0, scene.bgTop});
    _arrow = addImage("arrow", scene.arrow);
    _arrow->setScale(
        1.15);  // at the second chapter's size it would stand left of these doorways' middle
    _doorCnt = add<Container>();
    _doorCnt->setPosition(scene.door);
    _door = _doorCnt->add<Container>();
    _doorCnt->clip = _door->add<Image>(texture("door" + art))->bounds();
}

void SlidingDoorLevel::putOnDoor(DisplayObject* object) {
    if (object->parent() == _door)
        return;
    // This allows for the container's offset alone, so the leaf must still be closed, at 0 within
    // it.
    object->setPosition(object->position() - _doorCnt->position());
    _door->adopt(object);
}

void SlidingDoorLevel::openDoors() {
    // One full height up, the leaf has left its clip entirely.
    slideDoorTo(-_doorCnt->clip->height);
}

void SlidingDoorLevel::slideDoorTo(double y) {
    ALevel::openDoors();
    if (!_doorIsSilent)
        play(Sound::levelCompleted);
    tween(_door, 0.8, {.y = y, .ease = Ease::linear, .onComplete = [this] { openExit(); }});
}

}  // namespace quarnith
