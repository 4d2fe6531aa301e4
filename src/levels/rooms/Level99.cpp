#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int ROLLS = 4;

// Room 99: a jar is shaken off its stand, and the ball from it is rolled along a groove into a
// hole.
class Level99 final : public PartingDoorsLevel {
public:
    Level99() : PartingDoorsLevel(99) {}

    void initialize() override {
        addScene();
        _item1 = addImage("item1_99", {12, 175});
        _item2 = addHidden("item2_99", {-26, 290});
        _ball = addHidden("ball99", {94, 304});
        awaitSwipe();
        onShake(2, [this] { dropJar(); });
        ALevel::initialize();
    }

private:
    void dropJar() {
        play(Sound::stoneFall);
        hide(_item1);
        show({_item2, _ball});
    }

    void awaitSwipe() {
        onSwipe(_ball, {.isFarEnough = [](Point offset) { return offset.x > 70; },
                        .onSwipe = [this](Point) { roll(); }});
    }

    void roll() {
        _ball->removeTouchListener();
        play(Sound::bookHit);
        tween(_ball, 0.35, {.x = _ball->x + 31, .onComplete = [this] { onRolled(); }});
    }

    void onRolled() {
        if (++_step < ROLLS)
            return awaitSwipe();
        fadeOut(_ball, 0.3);
        solve(200ms);
    }

    void cuickComplete() override {
        killMoves(_ball);  // the end of a roll would carry the puzzle on
        _ball->removeTouchListener();
        removeAccelerometerListener();
    }

    Image* _item1 = nullptr;  // the jar
    Image* _item2 = nullptr;  // its shards
    Image* _ball = nullptr;
    int _step = 0;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<99>() {
    return std::make_unique<Level99>();
}

}  // namespace quarnith
