#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int LAMP_COUNT = 4;
constexpr int NOTCH_COUNT = 3;
constexpr double NOTCHES[NOTCH_COUNT] = {-9, 16, 41};
constexpr int TICKS_PER_NUMBER = 60;
constexpr std::array<int, LAMP_COUNT> SOLUTION{1, 0, 1, 2};

// Room 76: a number that keeps changing lowers the lamp that it names when it is touched.
class Level76 final : public PartingDoorsLevel {
public:
    Level76() : PartingDoorsLevel(76, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        Container* lampsCnt = add<Container>();
        lampsCnt->clip = Rect{0, 66, 320, 131};  // the chains run up into the beam
        lampsCnt->touchable = false;             // the third lamp hangs before the exit arrow
        for (const double left : {49, 118, 176, 241})
            _items.push_back(lampsCnt->add<Image>(texture("lamp76"), Point{left, NOTCHES[0]}));
        _tf1 = addDial({43, 209, 29, 30}, 27, 0x333333);
        _tf1->setValue(1);
        onTouchBegan(_tf1, [this] { onTfTouched(); });
        ALevel::initialize();
    }

    void update(double) override {
        if (_finished || ++_changeIndex < TICKS_PER_NUMBER)
            return;
        _changeIndex = 0;
        _tf1->setValue(random().integer(1, LAMP_COUNT));
    }

private:
    void onTfTouched() {
        const int lamp = _tf1->value() - 1;
        _steps[lamp] = (_steps[lamp] + 1) % NOTCH_COUNT;
        tween(_items[lamp], 0.4, {.y = NOTCHES[_steps[lamp]]});
        if (_steps == SOLUTION)
            solve(200ms);
    }

    void cuickComplete() override {
        _finished = true;
        _tf1->removeTouchListener();
    }

    std::vector<Image*> _items;
    DigitDial* _tf1 = nullptr;
    std::array<int, LAMP_COUNT> _steps{};  // the notch of each lamp
    int _changeIndex = 0;                  // ticks since the number was drawn
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<76>() {
    return std::make_unique<Level76>();
}

}  // namespace quarnith
