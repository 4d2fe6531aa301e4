// The two things that coins buy: a room's hint, and the skip.

#include "levels/ALevel.h"
#include "shell/services/Configurations.h"

namespace quarnith {

using namespace Configurations;

// A room marked as skipped goes straight to skipNow, so its skip is not offered for coins again.
void ALevel::onSkipTriggered() {
    play(Sound::btnClick);
    if (services().progress().levelInfo(_levelNr).skipped)
        return skipNow();
    showOffer(
        "popupTitleSkipLevel",
        "Are you sure you want to skip this level for " + std::to_string(SKIP_PRICE) + " coins?",
        "popupBtnSkip", [this] { skipLevel(); });
}

void ALevel::skipLevel() {
    // Only a refusal waits for the old popup to go; a paid skip goes on at once.
    const Milliseconds gone = services().popup().hidePopup();
    if (services().progress().buySkip(_levelNr))
        skipNow();
    else
        showRefusal(gone, "popupTitleSkipLevel",
                    "Unfortunately you don't have enough coins to skip this level!");
}

void ALevel::skipNow() {
    // The puzzle is ended and shown solved before the doors open, the same order as in
    // PuzzleLevel::solve.
    cuickComplete();
    openDoors();
}

void ALevel::onGetHelpTriggered() {
    play(Sound::btnClick);
    if (services().progress().levelInfo(_levelNr).hintBought)
        return showHint();
    showOffer(
        "popupTitleHint",
        "Do you want to get a hint to this level for " + std::to_string(HINT_PRICE) + " coins?",
        "popupBtnGetHint", [this] { buyHint(); });
}

void ALevel::buyHint() {
    const Milliseconds gone = services().popup().hidePopup(false);
    if (!services().progress().buyHint(_levelNr))
        return showRefusal(
            gone, "popupTitleHint",
            "Unfortunately you don't have enough coins to buy the hint to this level!");
    // Needed here because buying a hint opens no door, and so openDoors does not refresh the
    // counter.
    refreshCoinsNr();
    after(gone, [this] { showHint(); });
}

// Room 1 reads entry 0 of LEVEL_HINTS, so the table needs an entry for this room's number. The
// guide page is named by the same number, such as level-7-guide.html for room 7.
void ALevel::showHint() {
    Popup& popup = services().popup();
    const Action openGuide = whileActive(
        [this] { services().openSitePage("level-" + std::to_string(_levelNr) + "-guide.html"); });
    popup.showPopup(
        {.titleImage = "popupTitleHint",
         .txt = LEVEL_HINTS[_levelNr - 1] + std::string("\n\nSee Guide for Full Solution?"),
         .ok = Popup::Choice{"popupBtnGuide", openGuide},
         .cancel = popup.closing("popupBtnOk")});
}

// Shared by the skip and the hint. The accept action hides the offer itself, as skipLevel and
// buyHint do in their first line.
void ALevel::showOffer(const char* title, const std::string& text, const char* caption,
                       Action accept) {
    Popup& popup = services().popup();
    popup.showPopup({.titleImage = title,
                     .txt = text,
                     .ok = Popup::Choice{caption, whileActive(std::move(accept))},
                     .cancel = popup.closing()});
}

void ALevel::showRefusal(Milliseconds delay, const char* title, const char* text) {
    // The title and text are held as bare pointers until the delay is over, so callers must pass
    // strings that live that long, such as literals.
    after(delay, [&popup = services().popup(), title, text] {
        popup.showPopup({.titleImage = title, .txt = text, .cancel = popup.closing()});
    });
}

}  // namespace quarnith
