/*
 * Drives the real game on a HeadlessPlatform and reports what it shows and plays. Time moves only
 * through tick, which completes loads, then advances the platform, then the game. scene and hit
 * name objects by the same ids, kept in _known for as long as the object lives.
 */
#include "hosts/headless/HeadlessGame.h"

#include <utility>

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "hosts/headless/OffscreenDisplay.h"
#include "levels/ALevel.h"
#include "shell/HomePageState.h"
#include "shell/LevelSelectState.h"

namespace quarnith {
namespace {

constexpr int HOME_FADE_TICKS = 30;

// Loading is asked first, so it wins over whatever state the game holds at that moment.
const char* stateName(Main& main) {
    if (main.isLoading())
        return "loading";
    if (dynamic_cast<HomePageState*>(main.state()))
        return "home";
    if (dynamic_cast<LevelSelectState*>(main.state()))
        return "select";
    return dynamic_cast<ALevel*>(main.state()) ? "room" : "empty";
}

}  // namespace

HeadlessGame::HeadlessGame(const Options& options)
    : _platform(options),
      _main(_platform, {.seed = options.seed, .releasedRooms = options.released}) {
    // Added before the first tick, so sounds played during the fade are recorded too.
    _main.sounds().played.add([this](const std::string& name) { _sounds.push_back(name); });
    tick(HOME_FADE_TICKS);
}

void HeadlessGame::openRoom(int number) {
    _main.checkLevelAssetsTriggered(number);
    // Completes the loads that the check asked for, so the room can open at once unless loads are
    // held.
    _platform.deliverLoads();
    _main.openLevelTriggered(number);
}

void HeadlessGame::tick(int count) {
    for (int i = 0; i < count; ++i) {
        _platform.deliverLoads();
        _platform.tick();
        _main.tick();
    }
}

Scene HeadlessGame::scene() {
    // Drops the entries of objects that are gone, so the map does not grow with every object ever
    // seen.
    std::erase_if(_known, [](const auto& entry) { return !entry.second.object.get(); });

    Scene scene;
    scene.state = stateName(_main);
    // stateName gives this name only after a dynamic_cast to ALevel succeeded, so the static_cast
    // below holds.
    if (scene.state == "room")
        scene.room = static_cast<ALevel*>(_main.state())->levelNr();
    collect(_main.stage(), 1, scene.objects);
    return scene;
}

std::optional<int> HeadlessGame::hit(Point onStage) {
    DisplayObject* object = _main.stage().hitTest(onStage);
    if (!object)
        return std::nullopt;
    return idOf(*object);
}

std::vector<std::string> HeadlessGame::takeSounds() {
    return std::exchange(_sounds, {});
}

void HeadlessGame::shot(const std::string& path) {
    _main.render();
    writePng(path, _platform.display().draw(_main.drawList(), _main.stageSize()));
}

// Walks the tree depth first in child order and lists only the leaves. An invisible container
// hides all it holds, while an object with alpha 0 is still listed. Alpha multiplies on the way
// down: 0.5 inside 0.5 is reported as 0.25.
void HeadlessGame::collect(DisplayObject& object, double parentAlpha,
                           std::vector<SceneObject>& objects) {
    if (!object.visible)
        return;
    const double alpha = parentAlpha * object.alpha();
    if (auto* container = dynamic_cast<Container*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            collect(*container->childAt(i), alpha, objects);
        return;
    }

    SceneObject& entry = objects.emplace_back();
    entry.id = idOf(object);
    entry.bounds = object.stageBounds();
    entry.alpha = alpha;
    entry.rotation = degrees(object.rotation());
    if (const auto* image = dynamic_cast<Image*>(&object))
        entry.picture = image->texture().name;
    if (const auto* field = dynamic_cast<TextField*>(&object))
        entry.text = field->text();
}

int HeadlessGame::idOf(DisplayObject& object) {
    // A new object may have the address of one that is gone.
    Known& known = _known[&object];
    // A fresh entry watches nothing, so this one test covers both a new object and a reused
    // address. Ids start at 1 and are not given out twice.
    if (!known.object.get())
        known = {object.watch(), ++_lastId};
    return known.id;
}

}  // namespace quarnith
