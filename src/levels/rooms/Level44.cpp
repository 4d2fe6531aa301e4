/*
 * Each button turns the ring of the same index, and then the buttons' x places are dealt out again
 * while their indices stay as they are. The rings' Combination holds the goal, value 0 for all
 * four, and is checked after each press. Once it is met, the buttons lose their listeners, the
 * rings fade and the doors open.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int STEP_DEGREES = 15;

struct Ring {
    Point corner;
    int startDegrees;
};

constexpr std::array<Ring, 4> RINGS{
    {{{78, 94}, 60}, {{88.5, 104.5}, 150}, {{108, 124}, 90}, {{132, 148}, 105}}};

// Room 44: four rings are turned upright by buttons that change places after every press.
class Level44 final : public PartingDoorsLevel {
public:
    Level44() : PartingDoorsLevel(44) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < std::ssize(RINGS); ++i) {
            _rings.push_back(addTurning(numbered("p", i + 1), RINGS[i].corner, 360 / STEP_DEGREES));
            // Values count steps of 15 degrees, so a start of 150 is step 10 of 24, and upright is
            // 0.
            _rings[i]->setValue(RINGS[i].startDegrees / STEP_DEGREES);
        }
        for (int i = 0; i < std::ssize(_btns); ++i)
            _btns[i] = addImage(numbered("btn", i + 1), {0, 286});
        shufflePositions();
        onTouchBegan(_btns, [this](int index) { onBtnTouched(index); });
        ALevel::initialize();
    }

private:
    void onBtnTouched(int index) {
        play(Sound::btnClick);
        // The new value is there before the animation ends, so the solved test below need not wait
        // for it.
        turn(_rings[index], 0.3, Ease::linear);
        shufflePositions();
        if (!_rings.isSolved())
            return;
        removeTouchListeners(_btns);
        fadeOut(_rings, 0.3);
        openDoorsAfter(200ms);
    }

    // Ten times over, the last place goes in again anywhere among the four.
    void shufflePositions() {
        for (int i = 0; i < 10; ++i) {
            const auto at = _btnPositions.begin() + random().integer(0, 3);
            // With at on the second place, 39, 105, 171, 237 becomes 39, 237, 105, 171; with at on
            // the last place nothing moves.
            std::rotate(at, _btnPositions.end() - 1, _btnPositions.end());
        }
        for (int i = 0; i < std::ssize(_btns); ++i)
            _btns[i]->x = _btnPositions[i];
    }

    void cuickComplete() override {
        removeTouchListeners(_btns);
        putAway(_rings);
    }

    Combination<TurningPiece> _rings{0, 0, 0, 0};  // from the outside in
    std::array<Image*, RINGS.size()> _btns{};
    std::array<double, RINGS.size()> _btnPositions{39, 105, 171, 237};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<44>() {
    return std::make_unique<Level44>();
}

}  // namespace quarnith
