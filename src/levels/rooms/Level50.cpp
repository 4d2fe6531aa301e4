#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Whether the green, the blue and the red lamp are selected.
using Selection = std::array<bool, 3>;

constexpr Selection MAGENTA{false, true, true};
constexpr Selection YELLOW{true, false, true};
constexpr Selection CYAN{true, true, false};
constexpr std::array SOLUTION{MAGENTA, YELLOW, CYAN, MAGENTA, CYAN, YELLOW};

// Room 50: pairs of lamps mix the six colours on the doors, and the switch takes each in turn.
class Level50 final : public PartingDoorsLevel {
public:
    Level50() : PartingDoorsLevel(50) {}

    void initialize() override {
        addScene();
        _lamps = {addPivoted("green50", {7, 265}), addPivoted("blue50", {123, 265}),
                  addPivoted("red50", {237, 265})};
        _btn = addTouchSquare({254, 152, 42, 58});
        onTouchBegan(_lamps, [this](int i) { onItemTouched(i); });
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        ALevel::initialize();
    }

private:
    void onItemTouched(int i) {
        _selectedStates[i] = !_selectedStates[i];
        tween(_lamps[i], 0.3, {.scale = _selectedStates[i] ? 1.3 : 1});
    }

    void onBtnTouched() {
        if (_selectedStates == SOLUTION[_step]) {
            ++_step;
            playRight();
        } else {
            _step = 0;
            playWrong();
        }
        tween(_lamps, 0.2, {.scale = 1});
        _selectedStates = {};
        if (_step < SOLUTION.size())
            return;
        _btn->removeTouchListener();
        after(300ms, [this] { solve(0ms); });
    }

    void cuickComplete() override {
        removeTouchListeners(_lamps);
        _btn->removeTouchListener();
    }

    std::array<Image*, 3> _lamps{};
    Quad* _btn = nullptr;  // the switch
    Selection _selectedStates{};
    std::size_t _step = 0;  // right submissions in a row
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<50>() {
    return std::make_unique<Level50>();
}

}  // namespace quarnith
