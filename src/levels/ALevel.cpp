/*
 * Surrounds a room's puzzle with the toolbar, coin counter, hint, skip and fade cover. The room
 * adds its scene before it calls initialize, so these parts lie over it. Opening the doors records
 * the room and refreshes the coins; openExit then makes the arrow answer a touch, which runs
 * levelCompleted and its fade to the next room.
 */
#include "levels/ALevel.h"

#include "shell/services/Configurations.h"

namespace quarnith {

void ALevel::initialize() {
    services().trace("initialize ALevel");
    addToolbar();
    addCoinCounter();
    addButton("getHintBtn", {258, -8})->triggered.add([this] { onGetHelpTriggered(); });
    _skipBtn = addImage("skipBtn", {268, 324});
    onTouchBegan(_skipBtn, [this] { onSkipTriggered(); });
    fitRoomArea();

    // Added last, so that it covers the scene and the toolbar until it has faded.
    _disabler = add<Quad>(assets().screen(), STAGE_COLOR);
    fadeOut(_disabler, 0.35);
}

void ALevel::destroy() {
    services().trace("destroy ALevel");
}

void ALevel::addToolbar() {
    addImage("topBg");
    _toolbarBg = addImage("toolbarBg");
    _toolbarBg->y = ROOM_AREA.height - _toolbarBg->height();
    const double row = _toolbarBg->y + 13;

    constexpr double SLOT_X[SLOT_COUNT] = {5.5, 67.5, 129};
    for (int i = 0; i < SLOT_COUNT; ++i)
        _slotOn[i] = addImage("slotOn", {SLOT_X[i], row});
    hide(_slotOn);

    TextField* levelNrTf =
        addText({198, 377, 48, 51}, "colfaxBlack_0", 37, 0xFFFFFF, std::to_string(_levelNr));
    levelNrTf->touchable = false;

    _homeBtn = addTouchSquare({253, row, 63, 55});
    onTouchBegan(_homeBtn, [this] {
        play(Sound::btnClick);
        fadeIn(_disabler, 0.35, [this] { backToHome.dispatch(); });
    });

    // The highlights are hidden until a slot is selected, so separate squares of the same bounds
    // take the touches.
    for (int i = 0; i < SLOT_COUNT; ++i)
        _slots[i] = addTouchSquare(_slotOn[i]->bounds());
    onTouchBegan(_slots, [this](int slot) { onSlotTouched(slot); });
}

void ALevel::addCoinCounter() {
    _coinIcon = add<Container>();
    _coinIcon->y = 7;
    _coinIconP1 = _coinIcon->add<Image>(texture("coinsIconP1"));
    _coinIconP2 = _coinIcon->add<Image>(texture("coinsIconP2"), Point{_coinIconP1->width(), 0});
    _coinIconP3 = _coinIcon->add<Image>(texture("coinsIconP3"));
    _coinsNrTf = addText({48, 12, 10, 28}, "fsBlakeBold_0", 19, 0xFFFFFF);
    _coinsNrTf->touchable = false;
    _coinIcon->adopt(_coinsNrTf);
    refreshCoinsNr();
}

void ALevel::centerCoinCounter(double y) {
    _coinIcon->setPosition({(ROOM_AREA.width - _coinIcon->width()) / 2, y});
    _coinsNrTf->setPosition(_coinIconP1->position() + Point{53, 15});
}

void ALevel::refreshCoinsNr() {
    _coinsNrTf->setText(std::to_string(Configurations::getUserCoins(services().store())));
    Rect box = _coinsNrTf->bounds();
    box.width = std::max(61.0, _coinsNrTf->textWidth());
    _coinsNrTf->setBox(box);

    // A box that starts at 48 with text narrower than 61 ends at 109, and the right cap goes to
    // 103 unless the left cap reaches further.
    _coinIconP3->x = std::max(_coinIconP1->bounds().right(), nearest(box.right()) - 6);
    // Where the caps meet, the middle is hidden and so is not given a zero or negative width.
    _coinIconP2->visible = _coinIconP3->x > _coinIconP2->x;
    if (_coinIconP2->visible)
        _coinIconP2->setWidth(_coinIconP3->x - _coinIconP2->x);
}

// The room is stretched to the screen, but only so far; what is left over lies on both sides.
void ALevel::fitRoomArea() {
    const Size free{assets().realBaseWidth, assets().roomHeight()};
    // Width over height is held between 0.65 and 0.95. A free area of 600 by 430 gives a room
    // 408.5 wide and 430 high; one of 320 by 600 gives 320 by about 492.
    const Size fitted{std::min(free.width, 0.95 * free.height),
                      std::min(free.height, free.width / 0.65)};
    scaleX = fitted.width / ROOM_AREA.width;
    scaleY = fitted.height / ROOM_AREA.height;
    setPosition(
        {nearest((free.width - fitted.width) / 2), nearest((free.height - fitted.height) / 2)});
    clip = ROOM_AREA;
}

void ALevel::openDoors() {
    _doorsOpened = true;
    _skipBtn->visible = false;
    services().progress().complete(_levelNr);
    // A bought skip relies on this refresh too, since skipLevel makes none.
    refreshCoinsNr();
}

void ALevel::openExit() {
    onTouchBegan(_arrow, [this] { levelCompleted(); });
}

void ALevel::levelCompleted() {
    play(Sound::arrowClicked, 200ms);
    // From room 3 this sends 4 before the fade starts; goToNextLevel sends 3 when the fade has
    // ended.
    checkLevelAssets.dispatch(_levelNr + 1);
    fadeIn(_disabler, 0.4, [this] { goToNextLevel.dispatch(_levelNr); });
}

// What a puzzle leaves behind, unseen and with nothing to do, must not bar the way out.
DisplayObject* ALevel::hitTestLocal(Point position, HitFilter passThrough) {
    const HitFilter isLeftOver = [](const DisplayObject& object) {
        return object.alpha() == 0 && !object.hasTouchListener();
    };
    const bool exitIsOpen = _arrow && _arrow->hasTouchListener() && !_disabler->visible;
    // The looser filter counts only if it finds the arrow. Otherwise the caller's own filter
    // decides, so touches elsewhere land as usual.
    if (exitIsOpen && Screen::hitTestLocal(position, isLeftOver) == _arrow)
        return _arrow;
    return Screen::hitTestLocal(position, passThrough);
}

void ALevel::raise(DisplayObject* item) {
    item->parent()->setChildIndex(item, item->parent()->numChildren() - 2);
}

void ALevel::moveBelow(DisplayObject* item, const DisplayObject* other) {
    // With `other` at index 5 the item goes to 4. From below it ends directly under `other`; from
    // above, the object that was at 4 comes between them. The index is read among the room's own
    // children, so the item must be one of them.
    item->parent()->setChildIndex(item, childIndex(other) - 1);
}

}  // namespace quarnith
