/*
 * Turns a screen size into asset folder names, choosing the 1x or 2x set by the number of pixels
 * to a design point. Room and general folders share one scale, while the loading screen works out
 * its own.
 */
#include "shell/Folders.h"

#include "engine/Game.h"

namespace quarnith {
namespace {

// The asset size, 1 or 2, for so many pixels to a point.
int assetSizeFor(double pixelsPerPoint) {
    // The limit itself belongs to the smaller set: 1.5 gives 1.
    return pixelsPerPoint <= 1.5 ? 1 : 2;
}

std::string getFile(Size screen, const std::string& path) {
    return "roomAssets/" + std::to_string(scaleFactor(screen)) + "x/" + path;
}

}  // namespace

int scaleFactor(Size screen) {
    return assetSizeFor(Game::contentScaleFactor(screen, DESIGN_SIZE));
}

int loadingScale(Size screen) {
    // A screen 960 high gives 960 / 480 = 2, whatever its width.
    return assetSizeFor(screen.height / DESIGN_SIZE.height);
}

std::string loadingFolder(Size screen) {
    return "loading/" + std::to_string(loadingScale(screen)) + "x";
}

std::vector<std::string> generalFolders(Size screen) {
    return {"assets/" + std::to_string(scaleFactor(screen)) + "x", getFile(screen, "general"),
            "sounds"};
}

std::string roomFolder(Size screen, int levelNr) {
    return getFile(screen, std::to_string(levelNr));
}

std::vector<std::string> startFolders(Size screen) {
    std::vector<std::string> folders = generalFolders(screen);
    folders.push_back(loadingFolder(screen));
    return folders;
}

}  // namespace quarnith
