// The root's way from screen to screen and from room to room.

#include "levels/ALevel.h"
#include "levels/LevelTable.h"
#include "shell/HomePageState.h"
#include "shell/LevelSelectState.h"
#include "shell/Main.h"

namespace quarnith {
namespace {

constexpr int ROOMS_BETWEEN_PROMPTS = 10;

std::string storePage() {
    return std::string("https://play.google.com/store/apps/details?id=") +
           Configurations::APPLICATION_ID;
}

}  // namespace

// Room numbers start at 1. Callers also rely on this as the bounds check for the status array,
// since _releasedRooms is capped at ROOM_COUNT.
bool Main::isReleased(int levelNr) const {
    return levelNr >= 1 && levelNr <= _releasedRooms;
}

// A popup belongs to the screen that showed it, and goes with it.
void Main::showScreen(std::unique_ptr<Screen> screen) {
    // Dismissing drops the popups' running tweens, so no completion from the old screen's popup
    // can act on the new one.
    _popup->dismiss();
    _storyPopup->dismiss();
    _atHome = false;
    screen->attach(*this);
    setState(std::move(screen));
}

void Main::backToHomeTriggered() {
    // Home can be reached by another way while the back key's timer is still running; without the
    // cancel, the home page would then be built a second time.
    if (_goingHome)
        timeline().cancel(*_goingHome);
    // While this is set, backKeyReleased ignores the key, so it has to be cleared on each arrival.
    _goingHome.reset();

    auto home = std::make_unique<HomePageState>(HomePageState::Actions{
        .share = [this] { shareOnFB(); },
        .guide = [this] { openSitePage("quarnith---game-guide.html"); },
        .story = [this] { _storyPopup->showPopup(_assets.realBaseHeight, {}, true); },
        .exit = [this] { _platform.exit(); },
        .rate = [this] { _platform.openUrl(storePage()); },
    });
    home->playClicked.addOnce([this] { onPlayClicked(); });
    showScreen(std::move(home));
    // Set after showScreen, which clears it for whatever screen it shows.
    _atHome = true;
}

void Main::onPlayClicked() {
    if (_store.flag(STORY_SHOWED))
        return showLevelSelect();
    // The flag is set as the story opens, not as it closes, so a later click on play goes straight
    // to the level select.
    _store.setFlag(STORY_SHOWED, true);
    const Action showLevelSelectAfterStory = [this] { showLevelSelect(); };
    _storyPopup->showPopup(_assets.realBaseHeight, showLevelSelectAfterStory, true);
}

void Main::showLevelSelect() {
    auto select = std::make_unique<LevelSelectState>(_releasedRooms);
    select->backToHome.addOnce([this] { backToHomeTriggered(); });
    select->checkLevelAssets.addOnce([this](int levelNr) { checkLevelAssetsTriggered(levelNr); });
    select->openLevel.addOnce([this](int levelNr) { openLevelTriggered(levelNr); });
    showScreen(std::move(select));
}

void Main::onFolderLoaded(int levelNr) {
    _levelAssetsLoadedStatuses[levelNr] = Folder::loaded;
    // An empty optional equals no number, so a folder that was loaded only ahead of time opens
    // nothing here.
    if (_levelNrToOpenAfterAssetsLoaded == levelNr)
        openLevelTriggered(levelNr);
}

// Opens a loaded room, waits for one that is not loaded, and goes home for a number that is not
// released. Waiting only notes the number and shows the loading screen: the load itself is started
// by checkLevelAssetsTriggered, and onFolderLoaded calls back here when it is done.
void Main::openLevelTriggered(int levelNr) {
    const bool waits = isReleased(levelNr) && _levelAssetsLoadedStatuses[levelNr] != Folder::loaded;
    // Each call replaces the awaited room, so a folder that arrives late cannot open a room that
    // was given up for another.
    _levelNrToOpenAfterAssetsLoaded = waits ? std::optional(levelNr) : std::nullopt;
    _loadingScreen->visible = waits;
    if (waits)
        return;
    if (!isReleased(levelNr))
        return backToHomeTriggered();

    // Counted past the early returns, so a room that had to wait for its folder counts once, not
    // twice.
    ++_levelsOpened;
    std::unique_ptr<ALevel> level = makeLevel(levelNr);
    level->backToHome.addOnce([this] { backToHomeTriggered(); });
    level->checkLevelAssets.addOnce([this](int next) { checkLevelAssetsTriggered(next); });
    level->goToNextLevel.addOnce([this](int left) { gotoNextLevelTriggered(left); });
    showScreen(std::move(level));
}

void Main::gotoNextLevelTriggered(int prevLevelNr) {
    // An empty screen replaces the finished room first, so that a prompt has a state to stand on
    // and to time its closing.
    showScreen(std::make_unique<Screen>());
    // With 40 of 100 rooms released, finishing room 40 announces updates. With all 100 released,
    // finishing room 100 goes on to number 101, which openLevelTriggered turns into a return home.
    if (prevLevelNr == _releasedRooms && prevLevelNr < ROOM_COUNT)
        showCheckForUpdatesPopup();
    else if (_levelsOpened >= ROOMS_BETWEEN_PROMPTS)
        showRatePopup(prevLevelNr + 1);
    else
        openLevelTriggered(prevLevelNr + 1);
}

void Main::showCheckForUpdatesPopup() {
    askForRating("",
                 "If you liked the game so far, give us a good rating! We have updates with more "
                 "levels coming soon.",
                 [this] { backToHomeTriggered(); });
}

void Main::showRatePopup(int nextLevelNr) {
    askForRating("popupTitleRate", "Rate our game if you like it so far. Thanks!",
                 [this, nextLevelNr] { openLevelTriggered(nextLevelNr); });
}

void Main::askForRating(const std::string& title, const std::string& text, const Action& goOn) {
    // Both prompts restart the count, so ten more rooms must be opened before the next rating
    // prompt.
    _levelsOpened = 0;
    // The wait is the empty state's own, so the back key ends it.
    const auto answer = [this, goOn](bool likesIt) -> Action {
        return [this, goOn, likesIt] {
            // hidePopup returns 400 ms, which lets the popup leave before goOn changes the screen.
            // The store page opens last, when the game has already moved on.
            state()->after(_popup->hidePopup(), [this, goOn, likesIt] {
                goOn();
                if (likesIt)
                    _platform.openUrl(storePage());
            });
        };
    };
    _popup->showPopup({.availableHT = _assets.realBaseHeight,
                       .titleImage = title,
                       .txt = text,
                       .ok = Popup::Choice{"popupBtnILikeIt", answer(true)},
                       .cancel = Popup::Choice{"popupBtnMaybeLater", answer(false)}});
}

void Main::shareOnFB() {
    if (!_platform.canShare())
        return;
    // This message has no buttons, so the player cannot close it with a tap; the share callback
    // below hides it, as does the back key or a change of screen.
    _popup->showPopup({.availableHT = _assets.realBaseHeight, .txt = "PLEASE WAIT A MOMENT"});
    _platform.share("New doors escape game!", storePage(),
                    state()->whileActive([this] { _popup->hidePopup(); }));
}

// The key does nothing before the first screen, on the home page, or while a return home is
// already under way.
void Main::backKeyReleased() {
    if (!state() || _atHome || _goingHome)
        return;
    if (_popup->visible)
        _popup->hidePopup();
    state()->touchable = false;
    // The fade lasts as long as the 250 ms timer below. The popup's own exit takes 350 ms and is
    // cut short when showScreen dismisses it.
    state()->fadeOut(state(), 0.25);
    // The root's own timer, so that the key holds even if another state comes in meanwhile.
    _goingHome = timeline().after(250ms, [this] { backToHomeTriggered(); });
}

}  // namespace quarnith
