/*
 * Brings the game up in stages: the constructor loads the loading screen's folder,
 * showLoadingScreen puts that screen up and loads the general folders, and start hides it, builds
 * the popups and goes to the home page. Each later stage is called from the load callback of the
 * one before, so the pointers it sets are still null until then. Room folders are loaded
 * separately on request, with a status kept by room number.
 */
#include "shell/Main.h"

#include "shell/Folders.h"
#include "shell/LoadingScreen.h"

namespace quarnith {
namespace {

// Up, but not for the hair by which a division can overshoot a whole number.
double wholePoints(double length) {
    // A length of 320.0000000001 gives 320, while 320.2 gives 321.
    return std::ceil(length - 1e-9);
}

// The action runs on a ratio of exactly 1; lower ratios are ignored.
AssetManager::Progress whenLoaded(Action action) {
    return [action = std::move(action)](double ratio) {
        if (ratio == 1)
            action();
    };
}

}  // namespace

Main::Main(Platform& platform, Options options)
    : Game(platform, DESIGN_SIZE, STAGE_COLOR),
      _platform(platform),
      _releasedRooms(std::min(options.releasedRooms, ROOM_COUNT)),
      _random(options.seed),
      _store(platform.storage(), "Quarnith"),
      _assets{AssetManager(platform.package()), wholePoints(stageSize().width),
              wholePoints(stageSize().height)},
      _popups(stage().add<Container>()) {
    platform.enterFullScreen();
    sounds().setMasterVolume(0.75);

    _assets.assets.load({loadingFolder(screenSize())}, whenLoaded([this] { showLoadingScreen(); }));
}

void Main::showLoadingScreen() {
    const double pixel = 1 / contentScaleFactor(screenSize(), DESIGN_SIZE);
    _loadingScreen =
        stage().add<LoadingScreen>(_assets, pixel, loadingScale(screenSize()), timeline());
    _assets.assets.load(generalFolders(screenSize()), whenLoaded([this] { start(); }));
}

void Main::start() {
    _loadingScreen->visible = false;
    sounds().setMasterMute(_store.flag(MUTE_SOUNDS));
    registerSounds(sounds(), _assets.assets);
    sounds().play(Sound::bgMusic);
    _assets.assets.addTexture("logo", _assets.assets.getTexture("Logo"));
    _popup = _popups->add<Popup>(_assets, sounds(), timeline());
    _storyPopup = _popups->add<StoryPopup>(_assets, sounds(), timeline());
    // Both popups must exist by now, because the way home runs through showScreen, which dismisses
    // them.
    backToHomeTriggered();
    _platform.keepAwake();
}

bool Main::isLoading() const {
    return !_loadingScreen || _loadingScreen->visible;
}

void Main::checkLevelAssetsTriggered(int levelNr) {
    // The release check comes first because it also keeps levelNr within the status array.
    if (!isReleased(levelNr) || _levelAssetsLoadedStatuses[levelNr] != Folder::notLoaded)
        return;
    // Marked before the load starts, so that a repeated request for the same room stops at the
    // check above.
    _levelAssetsLoadedStatuses[levelNr] = Folder::loading;
    _assets.assets.load({roomFolder(screenSize(), levelNr)},
                        whenLoaded([this, levelNr] { onFolderLoaded(levelNr); }));
}

void Main::vibrate(Milliseconds duration) {
    _platform.vibrate(static_cast<double>(duration.count()));
}

void Main::openSitePage(const std::string& path) {
    _platform.openUrl(Configurations::SITE_ADDRESS + path);
}

}  // namespace quarnith
