#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 77: six marks on the walls, of which only the one that the hand points at can be changed.
class Level77 final : public PartingDoorsLevel {
public:
    Level77() : PartingDoorsLevel(77, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        _hand = addCycle({"hand1_77", "hand4_77", "hand2_77", "hand5_77", "hand3_77", "hand6_77"},
                         {140, 278});
        _hand->setValue(5);
        onTouchBegan(_hand, [this] { onHandTouched(); });
        for (const double y : {88, 148, 208}) {
            for (const double x : {23, 251}) {
                _marks.push_back(addCycle(
                    {"mark1_77", "mark2_77", "mark3_77", "mark4_77", "mark5_77", "mark6_77"},
                    {x, y}));
                _marks.back()->setValue(feather);
            }
        }
        onTouchBegan(_marks, [this](int spot) { onMarkTouched(spot); });
        ALevel::initialize();
    }

private:
    enum Symbol { ankh, scarab, lotus, star, eye, feather };

    void onHandTouched() {
        play(Sound::btnClick);
        _hand->nextFrame();
    }

    void onMarkTouched(int spot) {
        bool solved = false;
        if (spot == _hand->value()) {
            play(Sound::itemUsed);
            solved = _marks.advance(spot);
        }
        services().trace(valuesOf(_marks));
        if (solved)
            solve(200ms);
    }

    void cuickComplete() override {
        _hand->removeTouchListener();
        removeTouchListeners(_marks);
    }

    PictureCycle* _hand = nullptr;  // its value is the spot that it points at
    Combination<PictureCycle> _marks{eye, lotus, feather, star, ankh, scarab};  // row by row
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<77>() {
    return std::make_unique<Level77>();
}

}  // namespace quarnith
