#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shell/services/Screen.h"

namespace quarnith {

// What every room has: the toolbar with its inventory, hint and skip, the fade cover, the door-open
// bookkeeping and the way out. A room builds its scene and then calls this class's `initialize`.
class ALevel : public Screen {
public:
    // Rooms are laid out on this, whatever the screen.
    static constexpr Rect ROOM_AREA{0, 0, 320, 430};

    explicit ALevel(int levelNr) : _levelNr(levelNr) {}

    Signal<> backToHome;
    Signal<int> checkLevelAssets;  // the room that will follow
    Signal<int> goToNextLevel;     // the room that was left

    int levelNr() const { return _levelNr; }

    void initialize() override;
    void destroy() override;
    void refreshCoinsNr();

protected:
    // The quick completion: ends the puzzle and shows it solved, without opening the door. A skip
    // calls it at any moment, and then `openDoors`.
    virtual void cuickComplete() {}

    // Records the room as completed; an override calls this first. It may run more than once.
    virtual void openDoors();
    bool doorsOpened() const { return _doorsOpened; }

    // From now on a touch on `_arrow` leaves the room.
    void openExit();
    void levelCompleted();

    // For a room that needs the corner where the counter stands. Call it after `initialize`.
    void centerCoinCounter(double y);

    // The inventory (ALevelInventory.cpp). `addSlotItem` is false when all three slots are full;
    // without a `zoom` the item is fitted to its slot.
    bool addSlotItem(DisplayObject* item, bool quickAdd = false, std::optional<double> zoom = {});
    void removeSlotItem(DisplayObject* item, bool hideItem = true);
    bool isItemInSlots(const DisplayObject* item) const;
    DisplayObject* getSelectedSlotItem() const;
    DisplayObject* selectSlot(const Quad* slot);
    void deSelectSlots();
    Quad* getSelectedSlot() const;

    // Both scale the item about its centre. Zooming out ends with the item just under the hint
    // button or the skip picture in the drawing order.
    void zoomInItem(DisplayObject* item, double zoomLevel = 1.3, double tweenTime = 0.15,
                    bool moveToFront = true);
    void zoomOutItem(DisplayObject* item, double tweenTime = 0.15);

    // To the top of its container but for one place: in the room, just under the fade cover.
    void raise(DisplayObject* item);

    // To the index one less than the one that `other` has before the move.
    void moveBelow(DisplayObject* item, const DisplayObject* other);

    DisplayObject* hitTestLocal(Point position, HitFilter passThrough) override;

    const int _levelNr;
    Image* _arrow = nullptr;  // the exit arrow, added by the room
    Image* _toolbarBg = nullptr;
    Quad* _homeBtn = nullptr;
    Container* _coinIcon = nullptr;
    TextField* _coinsNrTf = nullptr;
    Image* _skipBtn = nullptr;

private:
    static constexpr int SLOT_COUNT = 3;

    struct SlotItem {
        DisplayObject* item;
        std::optional<double> flightScale;  // set while it is on its way to the slot
    };

    void addToolbar();
    void addCoinCounter();
    void fitRoomArea();

    void onSlotTouched(int slot);
    void flyToSlot(int slot, double scale, double seconds);
    Point placeInSlot(int slot, double scale) const;

    // Hint and skip (ALevelHelp.cpp).
    void onSkipTriggered();
    void skipLevel();
    void skipNow();
    void onGetHelpTriggered();
    void buyHint();
    void showHint();
    void showOffer(const char* title, const std::string& text, const char* caption, Action accept);
    void showRefusal(Milliseconds delay, const char* title, const char* text);

    std::array<Image*, SLOT_COUNT> _slotOn{};  // the highlights; a visible one is the selection
    std::array<Quad*, SLOT_COUNT> _slots{};
    std::vector<SlotItem> _slotItems;
    Image* _coinIconP1 = nullptr;  // left cap
    Image* _coinIconP2 = nullptr;  // stretched middle
    Image* _coinIconP3 = nullptr;  // right cap
    Quad* _disabler = nullptr;     // the fade cover
    bool _doorsOpened = false;
};

}  // namespace quarnith
