#pragma once

#include "levels/PuzzleLevel.h"

namespace quarnith {

// A room of the second chapter: two door leaves, which part before a bobbing arrow.
class PartingDoorsLevel : public PuzzleLevel {
protected:
    // When the stone is heard. `onSolving` is played by `solve`, so a skip is silent.
    enum class DoorSound { onOpening, onSolving };

    explicit PartingDoorsLevel(int levelNr, DoorSound doorSound = DoorSound::onOpening)
        : PuzzleLevel(levelNr), _doorSound(doorSound) {}

    // The background, the exit arrow and the doors, under whatever the room adds next.
    void addScene();

    void solve(Milliseconds delay) override;
    void openDoors() override;

    // The chapter's answers to a right and to a wrong step.
    void playRight() { play(Sound::sharpTick, 400ms); }
    void playWrong() { play(Sound::fail, 350ms); }

    Image* _leftDoor = nullptr;
    Image* _rightDoor = nullptr;

private:
    Image* addLeaf(const std::string& name, double left);

    DoorSound _doorSound;
};

}  // namespace quarnith
