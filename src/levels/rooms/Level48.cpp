/*
 * Control goes round in a circle: a shake shows the lever, a pull scatters the stars and starts a
 * timer, and the timer hides the lever and waits for a shake again unless all five stars were
 * caught. _step links the pull, the catches and the timer. The stars get their listeners once, for
 * all rounds.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 48: shaking bares a lever, which lets out five stars to be caught before they fade.
class Level48 final : public PartingDoorsLevel {
public:
    Level48() : PartingDoorsLevel(48) {}

    void initialize() override {
        addScene();
        _lever = addHidden("lever48", {245, 164});
        // The pivot lies 9 short of the lever's full height, so a scaleY of -1 flips the lever
        // over about that point.
        _lever->pivotY = _lever->height() - 9;
        for (Image*& star : _stars)
            star = addPivoted("star48", {});
        hide(_stars);
        onTouchBegan(_stars, [this](int i) { onStarTouched(_stars[i]); });
        awaitShaking();
        ALevel::initialize();
    }

private:
    static constexpr int STAR_COUNT = 5;

    void awaitShaking() {
        onShake(3, [this] {
            play(Sound::smash);
            _lever->scaleY = 1;
            show(_lever);
            onTouchBegan(_lever, [this] { onLeverTouched(); });
        });
    }

    void onLeverTouched() {
        _step = 0;
        _lever->removeTouchListener();
        _lever->scaleY = -1;
        // The round before left the stars faded, shrunk and turned, or stopped midway when caught,
        // so each is reset before it is shown.
        for (Image* star : _stars) {
            star->x = random().integer(30, 290);
            star->y = random().integer(30, 330);
            star->setAlpha(1);
            star->setScale(1);
            star->setRotation(0);
            raise(star);  // under the coin counter or a button it could not be caught
        }
        show(_stars);
        tween(_stars, 2, {.scale = 0.1, .rotation = 2 * PI, .autoAlpha = 0, .ease = Ease::linear});
        // Runs 100 ms after the fade ends. With four caught, _step is 4 and a shake is awaited
        // again; with five, only the lever goes.
        _starTimer = after(2100ms, [this] {
            hide(_lever);
            if (_step != STAR_COUNT)
                awaitShaking();
        });
    }

    void onStarTouched(Image* star) {
        play(Sound::btnClick);
        // The fade would otherwise go on changing a star that is already caught.
        killTweens(star);
        hide(star);
        if (++_step == STAR_COUNT)
            openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        removeAccelerometerListener();
        // Left running, the timer could start the wait for a shake again in a finished room.
        cancel(_starTimer);
        putAway(_stars);
        hide(_lever);
    }

    Image* _lever = nullptr;
    std::array<Image*, STAR_COUNT> _stars{};
    int _step = 0;  // stars caught since the last pull
    TimerId _starTimer{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<48>() {
    return std::make_unique<Level48>();
}

}  // namespace quarnith
