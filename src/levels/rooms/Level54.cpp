/*
 * Builds the flower from nine pairs of a dark picture and a lit toggle, turned about one centre.
 * The toggles go into a Combination that holds the goal, while _flower gathers both kinds so that
 * they can fade together.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 54: three petals of a flower of nine are to be lit.
class Level54 final : public PartingDoorsLevel {
public:
    Level54() : PartingDoorsLevel(54) {}

    void initialize() override {
        addScene();
        for (int petal = 1; petal <= 9; ++petal) {
            addToFlower(addImage("petal1_54", CENTER), petal);
            _petals.push_back(addToggle("petal2_54", CENTER));
            addToFlower(_petals.back(), petal);
        }
        onCombination(_petals, Sound::pinClick, 200ms);
        ALevel::initialize();
    }

private:
    static constexpr Point CENTER{163, 179};

    void addToFlower(Image* picture, int petal) {
        picture->pivotX = picture->width();
        picture->pivotY = picture->height();
        // The petals stand 40 degrees apart: petal 1 is at 40, and petal 9 at 0 because 9 % 9 is
        // 0.
        picture->setRotation(radians(40 * (petal % 9)));
        _flower.push_back(picture);
    }

    void cuickComplete() override {
        removeTouchListeners(_petals);
        _petals.showSolution();
        fadeOut(_flower, 0.3);
    }

    // Petals 4, 6 and 9 are lit, at 160, 240 and 0 degrees.
    Combination<Toggle> _petals{0, 0, 0, 1, 0, 1, 0, 0, 1};
    std::vector<Image*> _flower;  // the dark pictures and the lit ones
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<54>() {
    return std::make_unique<Level54>();
}

}  // namespace quarnith
