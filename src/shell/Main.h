#pragma once

#include <array>
#include <cstdint>

#include "engine/Game.h"
#include "shell/StoryPopup.h"
#include "shell/services/Configurations.h"
#include "shell/services/Screen.h"

namespace quarnith {

// The application root: starts the game, and leads from screen to screen and from room to room.
class Main final : public Game, private Services {
public:
    struct Options {
        std::uint32_t seed = 1;
        int releasedRooms = RELEASED_ROOMS;
    };

    Main(Platform& platform, Options options);

    // While the game starts, and while a room waits for its folder.
    bool isLoading() const;

    Store& store() override { return _store; }
    const Store& store() const { return _store; }

    // Starts loading a room's folder, ahead of its opening.
    void checkLevelAssetsTriggered(int levelNr);
    void openLevelTriggered(int levelNr);

    void backKeyReleased() override;

private:
    enum class Folder { notLoaded, loading, loaded };

    // Start-up and services (Main.cpp).
    void showLoadingScreen();
    void start();
    const Assets& assets() const override { return _assets; }
    SoundManager& soundManager() override { return sounds(); }
    Popup& popup() override { return *_popup; }
    Random& random() override { return _random; }
    void vibrate(Milliseconds duration) override;
    void openSitePage(const std::string& path) override;
    void trace(const std::string& line) override { _platform.trace(line); }

    // The flow (MainFlow.cpp).
    void showScreen(std::unique_ptr<Screen> screen);
    void backToHomeTriggered();
    void onPlayClicked();
    void showLevelSelect();
    void onFolderLoaded(int levelNr);
    void gotoNextLevelTriggered(int prevLevelNr);
    void showCheckForUpdatesPopup();
    void showRatePopup(int nextLevelNr);
    void askForRating(const std::string& title, const std::string& text, const Action& goOn);
    void shareOnFB();
    bool isReleased(int levelNr) const;

    Platform& _platform;
    const int _releasedRooms;
    Random _random;
    Store _store;
    Assets _assets;
    Container* _popups;  // above every state
    Container* _loadingScreen = nullptr;
    Popup* _popup = nullptr;
    StoryPopup* _storyPopup = nullptr;
    bool _atHome = false;
    std::optional<TimerId> _goingHome;  // after the back key

    std::array<Folder, ROOM_COUNT + 1> _levelAssetsLoadedStatuses{};  // by room number
    std::optional<int> _levelNrToOpenAfterAssetsLoaded;
    int _levelsOpened = 0;  // since the start or the last prompt
};

}  // namespace quarnith
