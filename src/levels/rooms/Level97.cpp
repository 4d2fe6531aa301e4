/*
 * Checks a fixed sequence of valve presses and shows the progress on two gauges. The press counts
 * of the two sides are the only record of that progress: their sum is the place in the sequence,
 * and each count sets the height of its gauge. A valve answers only while the pipe of its side is
 * visible, so the player has to turn the tap between valves on different sides.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

enum Side { LEFT, RIGHT };

// From the highest to the lowest.
constexpr Rect VALVES[] = {
    {11, 64, 31, 31}, {253, 81, 31, 31}, {48, 101, 31, 31}, {283, 129, 31, 31}, {230, 164, 31, 31}};
constexpr Side SIDE_OF_VALVE[] = {LEFT, RIGHT, LEFT, RIGHT, RIGHT};
constexpr std::array SOLUTION{0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
// These totals must agree with SOLUTION: valves 0 and 2 take 4 + 2 = 6 presses on the left, and
// valves 1, 3 and 4 take 1 + 3 + 6 = 10 on the right.
constexpr int PRESSES_TO_FILL[] = {6, 10};
constexpr double GAUGE_BOTTOM = 307;
constexpr double GAUGE_HEIGHT = 159;

// Room 97: five valves fill two gauges drop by drop. Only the side that the tap feeds answers.
class Level97 final : public PartingDoorsLevel {
public:
    Level97() : PartingDoorsLevel(97, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        _lines = {addImage("line1_97", {2, 303}), addTransparent("line2_97", {124, 293})};
        _faucet = addTouchSquare({126, 269, 68, 50});
        _btns = addTouchSquares(VALVES);
        _fills = {add<Quad>(Rect{36.5, 306, 22, 1}, 0x6ECFF5),
                  add<Quad>(Rect{261, 306, 22, 1}, 0xED306D)};
        onTouchBegan(_faucet, [this] { onFaucetTouched(); });
        onTouchBegan(_btns, [this](int valve) { onBtnTouched(valve); });
        ALevel::initialize();
    }

private:
    void onFaucetTouched() {
        // One pipe starts opaque and the other transparent, so flipping both keeps exactly one
        // side fed.
        for (Image* line : _lines)
            line->setAlpha(1 - line->alpha());
    }

    void onBtnTouched(int valve) {
        const Side side = SIDE_OF_VALVE[valve];
        if (_lines[side]->alpha() == 0)
            return;
        play(Sound::btnClick);
        if (valve != SOLUTION[rightPresses()]) {
            playWrong();
            setGauge(LEFT, 0);
            setGauge(RIGHT, 0);
            return;
        }
        setGauge(side, _nr[side] + 1);
        if (rightPresses() == SOLUTION.size())
            solve(200ms);
    }

    std::size_t rightPresses() const { return _nr[LEFT] + _nr[RIGHT]; }

    void setGauge(Side side, int presses) {
        // Two presses on the left give 159 * 2 / 6 = 53, which puts the top at 307 - 53 = 254. An
        // empty gauge keeps a height of 1, as it was first drawn.
        const double height =
            std::max(1.0, nearest(GAUGE_HEIGHT * presses / PRESSES_TO_FILL[side]));
        _nr[side] = presses;
        _fills[side]->setHeight(height);
        _fills[side]->y = GAUGE_BOTTOM - height;
    }

    void cuickComplete() override {
        _faucet->removeTouchListener();
        removeTouchListeners(_btns);
    }

    Quad* _faucet = nullptr;
    std::vector<Quad*> _btns;
    std::array<Image*, 2> _lines{};  // the pipes
    std::array<Quad*, 2> _fills{};
    std::array<int, 2> _nr{};  // right presses on each side
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<97>() {
    return std::make_unique<Level97>();
}

}  // namespace quarnith
