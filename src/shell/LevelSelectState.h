#pragma once

#include "engine/display/ScrollContainer.h"
#include "shell/services/Screen.h"

namespace quarnith {

// The room-select screen: a scrolling grid of all the rooms, four to a row.
class LevelSelectState final : public Screen {
public:
    explicit LevelSelectState(int releasedRooms) : _releasedRooms(releasedRooms) {}

    Signal<> backToHome;
    Signal<int> checkLevelAssets;
    Signal<int> openLevel;

    void initialize() override;
    void update(double timeDelta) override;

private:
    void addLevelButton(int levelNr, Point position);
    void onLevelButtonTriggered(int levelNr);
    void leave(Action onGone);

    int _releasedRooms;
    ScrollContainer* _container = nullptr;
    Quad* _disabler = nullptr;  // takes every touch once a choice is made
};

}  // namespace quarnith
