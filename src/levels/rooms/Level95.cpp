#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Where the hands point, in twelfths of a turn.
struct Setting {
    int hour;
    int minute;
};

constexpr std::array<Setting, 4> SOLUTION{{{4, 3}, {8, 6}, {11, 10}, {1, 2}}};
constexpr Point CENTER{160, 174};

// Room 95: a clock is set to four times in turn, and the bell is rung for each.
class Level95 final : public PartingDoorsLevel {
public:
    Level95() : PartingDoorsLevel(95) {}

    void initialize() override {
        addScene();
        _clockBg = addPivoted("clockBg95", {});
        _clockBg->setPosition(CENTER);
        _clockHand2 = addHand("hourHand2_95");
        _clockHand1 = addHand("hourHand1_95");
        _btn1 = addTouchSquare({253, 153, 34, 51});
        _btn2 = addTouchSquare({108, 281, 31, 31});
        _btn3 = addTouchSquare({184, 281, 31, 31});
        onTouchBegan(_btn1, [this] { onBtn1Touched(); });
        onTouchBegan(_btn2, [this] { advance(_clockHand2); });
        onTouchBegan(_btn3, [this] { advance(_clockHand1); });
        ALevel::initialize();
    }

private:
    // A hand's picture has the axle at its centre.
    TurningPiece* addHand(const std::string& name) {
        TurningPiece* hand = addTurning(name, {}, 12);
        hand->setPosition(CENTER);
        return hand;
    }

    void advance(TurningPiece* hand) {
        play(Sound::btnClick);
        hand->setValue(hand->value() + 1);
    }

    void onBtn1Touched() {
        play(Sound::btnClick);
        const Setting& due = SOLUTION[_step];
        if (_clockHand1->value() != due.hour || _clockHand2->value() != due.minute) {
            _step = 0;
            playWrong();
            return;
        }
        playRight();
        if (++_step == SOLUTION.size())
            solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners({_btn1, _btn2, _btn3});
        fadeOut({_clockBg, _clockHand1, _clockHand2}, 0.3);
    }

    Image* _clockBg = nullptr;
    TurningPiece* _clockHand1 = nullptr;  // hours
    TurningPiece* _clockHand2 = nullptr;  // minutes
    Quad* _btn1 = nullptr;                // the bell
    Quad* _btn2 = nullptr;
    Quad* _btn3 = nullptr;
    std::size_t _step = 0;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<95>() {
    return std::make_unique<Level95>();
}

}  // namespace quarnith
