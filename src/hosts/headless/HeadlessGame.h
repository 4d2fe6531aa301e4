#pragma once

#include <map>

#include "hosts/headless/HeadlessPlatform.h"
#include "hosts/headless/Scene.h"
#include "shell/Main.h"

namespace quarnith {

// The real game with no window, no sound device and a clock that only `tick` moves.
class HeadlessGame {
public:
    using Options = HeadlessOptions;

    // Leaves the game on the home screen, loaded and faded in.
    explicit HeadlessGame(const Options& options = {});

    Main& main() { return _main; }
    HeadlessPlatform& platform() { return _platform; }

    // Opens a room, locked or not, and stops before its first tick; while loads are held, on the
    // loading screen.
    void openRoom(int number);

    // Each tick first completes the loads that are under way.
    void tick(int count = 1);

    Scene scene();

    // The id of the object that a touch there would reach.
    std::optional<int> hit(Point onStage);

    // The sounds played since the last call.
    std::vector<std::string> takeSounds();

    // Writes the screen as a PNG; needs the option `draws`.
    void shot(const std::string& path);

private:
    struct Known {
        Watch<DisplayObject> object;
        int id = 0;
    };

    void collect(DisplayObject& object, double parentAlpha, std::vector<SceneObject>& objects);
    int idOf(DisplayObject& object);

    HeadlessPlatform _platform;
    std::vector<std::string> _sounds;
    Main _main;
    std::map<const DisplayObject*, Known> _known;
    int _lastId = 0;
};

}  // namespace quarnith
