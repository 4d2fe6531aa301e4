/*
 * Builds the grid of room buttons and lets the player leave it once, for home or for an open room.
 * Both ways out go through leave, which raises a touch-catching layer and sends the final signal
 * only after the fade-out.
 */
#include "shell/LevelSelectState.h"

#include "shell/services/Configurations.h"

namespace quarnith {

void LevelSelectState::initialize() {
    const Rect screen = assets().screen();
    Image* bg = addImage("levelSelectBg");
    const double s = screen.width / bg->width();
    bg->setScale(s);

    Image* bgExtension = addImage("levelSelectBgExtension", {0, std::floor(bg->height())});
    bgExtension->setWidth(screen.width);
    // The extension starts at the rounded-down end of the background and its height is rounded up,
    // so no gap shows between them or at the bottom.
    if (bg->height() < screen.height)
        bgExtension->setHeight(std::ceil(screen.height - bg->height()));

    const double top = nearest(91 * s);
    _container = add<ScrollContainer>(Rect{0, top, 320, screen.height - top});
    // Only x is stretched: columns are laid out on a width of 320, while y stays in screen units.
    _container->scaleX = screen.width / 320;
    Image* mask = addImage("levelSelectMask", {0, top});
    mask->setScale(s);
    mask->touchable = false;

    Quad* homeBtn =
        addTouchSquare({nearest(87 * s), nearest(16 * s), nearest(144 * s), nearest(60 * s)});
    onTouchBegan(homeBtn, [this] { leave([this] { backToHome.dispatch(); }); });

    services().progress().createRecords();
    // The container starts at top, so top is taken off each y. For room 6 with s = 1, i is 5,
    // which gives x = 7 + 78 = 85 and y = 99 - 91 + 94 = 102.
    for (int i = 0; i < ROOM_COUNT; ++i)
        addLevelButton(i + 1, {7 + 78.0 * (i % 4), nearest(99 * s - top + 94 * (i / 4))});

    _disabler = addTouchSquare(screen);
    _disabler->visible = false;
    setAlpha(0);
    fadeIn(this, 0.35);
}

void LevelSelectState::update(double) {
    _container->advance();
}

void LevelSelectState::addLevelButton(int levelNr, Point position) {
    const bool open =
        levelNr <= _releasedRooms && services().progress().levelInfo(levelNr).unlocked;
    const Texture& face = texture(open ? "levelSelectBtnBg" : "levelSelectBtnBgDisabled");
    Button* button = _container->content().add<Button>(face, face, position);
    button->add<TextField>(Rect{0, 12, face.size.width, face.size.height - 12},
                           assets().assets.getFont("fsBlakeHeavy_0"), 40,
                           open ? 0xF9C06E : 0x5D5D5D, std::to_string(levelNr));
    button->enabled = open;
    button->triggered.add([this, levelNr] { onLevelButtonTriggered(levelNr); });
}

void LevelSelectState::onLevelButtonTriggered(int levelNr) {
    // A second finger may have been down since before the choice was made.
    if (_container->isScrolling() || _disabler->visible)
        return;
    leave([this, levelNr] { openLevel.dispatch(levelNr); });
    // This goes out as the fade begins, ahead of openLevel, which waits for its end.
    checkLevelAssets.dispatch(levelNr);
}

void LevelSelectState::leave(Action onGone) {
    play(Sound::btnClick);
    _disabler->visible = true;
    fadeOut(this, 0.35, std::move(onGone));
}

}  // namespace quarnith
