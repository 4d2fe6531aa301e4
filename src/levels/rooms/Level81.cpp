#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr double UPSIDE_DOWN = -0.95;   // a y reading below this
constexpr double GEAR_SPEED = PI / 30;  // a tick, for each g above that

// Room 81: the stud works while the phone is upside down. Two gears, once an axe has freed them,
// hint at it: they slow down as the phone turns over, and then stand still.
class Level81 final : public PartingDoorsLevel {
public:
    Level81() : PartingDoorsLevel(81) {}

    void initialize() override {
        addScene();
        _axe = addImage("axe81", {266, 116});
        takeOnTouch(_axe);
        _gear1 = addPivoted("gear81", {128, 69});
        _gear2 = addPivoted("gear81", {128, 204});
        _woods = {addPlank(48), addPlank(-48)};
        onUse(_axe, _woods, [this] { onWoodTouched(); });
        _btn = addTouchSquare({43, 155, 24, 24});
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        ALevel::initialize();
    }

    void update(double) override {
        if (!_rotateGears)
            return;
        const double angle = GEAR_SPEED * std::max(0.0, acceleration().y - UPSIDE_DOWN);
        _gear1->setRotation(_gear1->rotation() + angle);
        _gear2->setRotation(_gear2->rotation() - angle);
    }

private:
    Image* addPlank(double angle) {
        Image* plank = addPivoted("wood81", {});
        plank->setPosition({161, 176});
        plank->setRotation(radians(angle));
        return plank;
    }

    void onWoodTouched() {
        play(Sound::woodBreak);
        hide(_woods);
        setAlphas(_woods, 0);  // or the last fade would show them again
        tween(_gear1, 0.3, {.y = 110 + _gear1->pivotY, .ease = Ease::linear});
        tween(_gear2, 0.3, {.y = 165 + _gear2->pivotY, .ease = Ease::linear});
        _rotateGears = true;
    }

    void onBtnTouched() {
        if (acceleration().y >= UPSIDE_DOWN)
            return;
        play(Sound::btnClick);
        solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners({_axe, _woods[0], _woods[1], _btn});
        removeSlotItem(_axe);
        _rotateGears = false;
        fadeOut({_woods[0], _woods[1], _gear1, _gear2}, 0.3);
    }

    Image* _axe = nullptr;
    Image* _gear1 = nullptr;
    Image* _gear2 = nullptr;
    std::array<Image*, 2> _woods{};  // the planks
    Quad* _btn = nullptr;            // the stud
    bool _rotateGears = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<81>() {
    return std::make_unique<Level81>();
}

}  // namespace quarnith
