/*
 * Builds a doorway with two leaves and parts them. The arrow is added before the leaves and so
 * lies behind them until openDoors slides them away. The sound is started by solve or by
 * openDoors, as the room chose.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr Point DOORWAY{92, 92};
constexpr Milliseconds DOOR_SOUND_TIME = 250ms;

}  // namespace

void PartingDoorsLevel::addScene() {
    Image* bg = addImage("bg" + std::to_string(_levelNr));
    bg->blendMode = BlendMode::opaque;
    bg->touchable = false;
    _arrow = addImage("arrow", {138, 160});
    _leftDoor = addLeaf("leftDoor", DOORWAY.x);
    _rightDoor = addLeaf("rightDoor", DOORWAY.x + _leftDoor->width());
}

Image* PartingDoorsLevel::addLeaf(const std::string& name, double left) {
    Container* doorCnt = add<Container>();
    doorCnt->setPosition({left, DOORWAY.y});
    Image* leaf = doorCnt->add<Image>(texture(name + std::to_string(_levelNr)));
    leaf->blendMode = BlendMode::opaque;
    // The clip stays where the leaf stands at rest, so a leaf that has slid by its own width is
    // out of sight.
    doorCnt->clip = leaf->bounds();
    return leaf;
}

void PartingDoorsLevel::solve(Milliseconds delay) {
    if (_doorSound == DoorSound::onSolving)
        play(Sound::levelCompleted, DOOR_SOUND_TIME);
    PuzzleLevel::solve(delay);
}

void PartingDoorsLevel::openDoors() {
    // A second bob would start from wherever the first had got to.
    if (!doorsOpened())
        tween(_arrow, 0.8, {.y = 145, .ease = Ease::quadInOut, .repeat = FOREVER, .yoyo = true});
    ALevel::openDoors();
    if (_doorSound == DoorSound::onOpening)
        play(Sound::levelCompleted, DOOR_SOUND_TIME);
    tween(_leftDoor, 0.4, {.x = -_leftDoor->width(), .ease = Ease::linear});
    // Both leaves take 0.4 seconds, so the right one's end serves for the pair, and the arrow
    // answers touches only then.
    tween(_rightDoor, 0.4,
          {.x = _rightDoor->width(), .ease = Ease::linear, .onComplete = [this] { openExit(); }});
}

}  // namespace quarnith
