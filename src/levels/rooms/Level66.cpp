/*
 * Sets up two groups of touch squares that share the indices of Place. The studs only give the
 * hint: a touch fades a bar in and out and enters nothing. The plaques feed the code window that
 * solves the room.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Studs and plaques alike: down the left side, then down the right.
enum Place { leftTop, leftMiddle, leftBottom, rightTop, rightMiddle, rightBottom, PLACE_COUNT };

constexpr std::array<Rect, PLACE_COUNT> STUDS{{{119, 116, 30, 30},
                                               {119, 167, 30, 30},
                                               {119, 219, 30, 30},
                                               {174, 116, 30, 30},
                                               {174, 167, 30, 30},
                                               {174, 219, 30, 30}}};
constexpr std::array<Rect, PLACE_COUNT> PLAQUES{{{20, 69, 58, 54},
                                                 {20, 134, 58, 54},
                                                 {20, 200, 58, 54},
                                                 {241, 69, 58, 54},
                                                 {241, 134, 58, 54},
                                                 {241, 200, 58, 54}}};
// The number of the bar picture for each stud, which is also the turn of the plaque at the same
// place. It mirrors _clicks: STROKES[leftMiddle] is 4, and leftMiddle is the fourth entry there.
// Change both together.
constexpr std::array<int, PLACE_COUNT> STROKES{6, 4, 5, 1, 2, 3};

// Room 66: each stud on the doors flashes the turn of the wall plaque that it is joined to.
class Level66 final : public PartingDoorsLevel {
public:
    Level66() : PartingDoorsLevel(66) {}

    void initialize() override {
        addScene();
        for (int place = 0; place < PLACE_COUNT; ++place) {
            _bars[place] = addTransparent(numbered("item", STROKES[place]), {2, 37});
            // Keeps a bar that lies over a stud or plaque from taking its touches.
            _bars[place]->touchable = false;
        }
        _btns = addTouchSquares(STUDS);
        _plaques = addTouchSquares(PLAQUES);
        onTouchBegan(_btns, [this](int place) { onBtnTouched(place); });
        onCode(_plaques, _clicks, 200ms);
        ALevel::initialize();
        centerCoinCounter(-10);
    }

private:
    void onBtnTouched(int place) {
        // A touch during a flash is dropped, since a second tween would start on the same bar from
        // a half-faded alpha.
        if (_flashing[place])
            return;
        play(Sound::btnClick);
        moveBelow(_bars[place], _coinIcon);
        _flashing[place] = true;
        // Half a second up and, through the yoyo, half a second back down; only then does the stud
        // answer again.
        tween(_bars[place], 0.5,
              {.alpha = 1,
               .ease = Ease::linear,
               .repeat = 1,
               .yoyo = true,
               .onComplete = [this, place] { _flashing[place] = false; }});
    }

    void cuickComplete() override {
        removeTouchListeners(_btns);
        removeTouchListeners(_plaques);
    }

    std::vector<Quad*> _btns;  // the studs
    std::vector<Quad*> _plaques;
    std::array<Image*, PLACE_COUNT> _bars{};  // the strokes that each stud flashes
    // One flag for each stud, so that different studs can flash at the same time.
    std::array<bool, PLACE_COUNT> _flashing{};
    CodeWindow _clicks{rightTop, rightMiddle, rightBottom, leftMiddle, leftBottom, leftTop};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<66>() {
    return std::make_unique<Level66>();
}

}  // namespace quarnith
