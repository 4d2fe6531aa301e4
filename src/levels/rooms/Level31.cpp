#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 31: the door shows six symbols in turn, and those on the walls are tapped in that order.
class Level31 final : public SlidingDoorLevel {
public:
    Level31() : SlidingDoorLevel(31) {}

    void initialize() override {
        addScene({});
        // Down the left wall, then down the right one.
        Image* leftTop = addPivoted("item31_4", {36, 95});
        Image* leftMiddle = addPivoted("item31_3", {36, 180});
        Image* leftBottom = addPivoted("item31_2", {46, 233});
        Image* rightTop = addPivoted("item31_6", {234, 103});
        Image* rightMiddle = addPivoted("item31_1", {239, 162});
        Image* rightBottom = addPivoted("item31_5", {242, 230});
        _solution = {leftMiddle, rightTop, leftTop, rightBottom, rightMiddle, leftBottom};
        _img = addHidden("item31_3", {});
        onTouchBegan(_solution, [this](int symbol) { onItemTouched(symbol); });
        ALevel::initialize();
    }

    void update(double) override {
        if (_started && ++_interval == TICKS_PER_SYMBOL)
            showNextSymbol();
    }

private:
    static constexpr int SYMBOL_COUNT = 6;
    static constexpr int TICKS_PER_SYMBOL = 90;
    static constexpr Point DISPLAY_CENTER{160, 185};

    void showNextSymbol() {
        _img->setTexture(_solution[_step]->texture());
        _img->setCenter(DISPLAY_CENTER);
        _img->visible = true;
        _interval = 0;
        _step = (_step + 1) % SYMBOL_COUNT;
    }

    void onItemTouched(int symbol) {
        play(Sound::btnClick);
        _solution[symbol]->setScale(1);
        tween(_solution[symbol], 0.2, {.scale = 1.2, .repeat = 1, .yoyo = true});

        // The cycle may be entered anywhere, so each tap only has to follow the one before.
        _run = symbol == (_lastSymbol + 1) % SYMBOL_COUNT ? _run + 1 : 1;
        _lastSymbol = symbol;
        if (_run < SYMBOL_COUNT)
            return;
        stop();
        if (_img->visible)
            fadeOut(_img, 0.3);
        openDoorsAfter(300ms);
    }

    void stop() {
        _started = false;
        removeTouchListeners(_solution);
    }

    void cuickComplete() override {
        stop();
        putAway(_img);
    }

    std::array<Image*, SYMBOL_COUNT> _solution{};  // the wall symbols, in the order of the cycle
    Image* _img = nullptr;                         // the display on the door
    bool _started = true;
    int _interval = 0;  // ticks since the display changed
    int _step = 0;      // the symbol that it shows next
    int _lastSymbol = 0;
    int _run = 0;  // taps in a row that have followed the cycle
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<31>() {
    return std::make_unique<Level31>();
}

}  // namespace quarnith
