/*
 * Each lever is a pair of pictures, on and off, of which one is visible at a time. A touch on the
 * visible one swaps the two, and then all six levers are compared with LEVERS. The order in which
 * they are set does not matter.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

struct Lever {
    double x;
    bool wantedOn;
};

constexpr std::array<Lever, 6> LEVERS{
    {{29, false}, {68, true}, {119, false}, {162, true}, {213, false}, {253, true}}};

// Room 26: six levers are set to match the lit and dark jewels over the door.
class Level26 final : public SlidingDoorLevel {
public:
    Level26() : SlidingDoorLevel(26) {}

    void initialize() override {
        addScene({});
        for (const Lever& lever : LEVERS) {
            // The levers all start on, so the shortest solution turns off those at x = 29, 119 and
            // 213.
            _switchesOn.push_back(addImage("item26_1", {lever.x, 251}));
            _switchesOff.push_back(addHidden("item26_2", {lever.x, 226}));
        }
        const auto flip = [this](int index) { onSwitchTouched(index); };
        // Both lists are filled in step, so an index means the same lever in either and one
        // handler serves both.
        onTouchBegan(_switchesOn, flip);
        onTouchBegan(_switchesOff, flip);
        ALevel::initialize();
    }

private:
    void onSwitchTouched(int index) {
        play(Sound::btnClick);
        // Swapping the flags keeps one picture of the pair visible, which is why isSolved() needs
        // to look at _switchesOn alone.
        std::swap(_switchesOn[index]->visible, _switchesOff[index]->visible);
        if (isSolved())
            solve(100ms);
    }

    bool isSolved() const {
        for (std::size_t i = 0; i < LEVERS.size(); ++i) {
            if (_switchesOn[i]->visible != LEVERS[i].wantedOn)
                return false;
        }
        return true;
    }

    void cuickComplete() override {
        removeTouchListeners(_switchesOn);
        removeTouchListeners(_switchesOff);
    }

    std::vector<Image*> _switchesOn;
    std::vector<Image*> _switchesOff;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<26>() {
    return std::make_unique<Level26>();
}

}  // namespace quarnith
