#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 10: a spider shows itself for a moment now and then; three whacks of the sandal end it.
class Level10 final : public SlidingDoorLevel {
public:
    Level10() : SlidingDoorLevel(10) {}

    void initialize() override {
        addScene({.arrow = {128, 175}, .door = {107, 127}});
        _wire = add<Quad>(Rect{0, 0, 0.5, 100}, 0xFFFFFF);
        _mosquito = addImage("spider10", {90, 300});
        hideMosquito();
        _zapper = addImage("slippers10", {90, 300});
        takeOnTouch(_zapper);
        onUse(_zapper, _mosquito, [this] { onMosquitoTouched(); });
        _intervalId = after(500ms, [this] { showMosquito(); });
        ALevel::initialize();
    }

    // The buzz is shared with other rooms, and a hit leaves it turned down.
    void destroy() override {
        resetBuzz();
        ALevel::destroy();
    }

private:
    static constexpr int HITS = 3;

    void showMosquito() {
        _mosquito->x = random().real() * (ROOM_AREA.width - _mosquito->width());
        _mosquito->y = 100 + random().real() * (250 - _mosquito->height());
        _mosquito->setAlpha(1);
        _wire->x = _mosquito->x + 18;
        _wire->setHeight(_mosquito->y + 10);
        _wire->setAlpha(0.3);
        show({_mosquito, _wire});
        resetBuzz();
        play(Sound::insects2);
        tween({_mosquito, _wire}, 1, {.autoAlpha = 0, .ease = Ease::quartIn});
        _intervalId = after(3s, [this] { showMosquito(); });
    }

    void hideMosquito() {
        killTweens({_mosquito, _wire});
        hide({_mosquito, _wire});
    }

    void resetBuzz() {
        services().soundManager().stop(Sound::insects2);
        services().soundManager().setVolume(Sound::insects2, 1);
    }

    void onMosquitoTouched() {
        play(Sound::smash);
        services().soundManager().setVolume(Sound::insects2, 0, 0.3);
        hideMosquito();
        if (++_step == HITS)
            solve(0ms);
    }

    void cuickComplete() override {
        cancel(_intervalId);
        removeSlotItem(_zapper);
        hideMosquito();
    }

    Quad* _wire = nullptr;       // the thread
    Image* _mosquito = nullptr;  // the spider
    Image* _zapper = nullptr;    // the sandal
    int _step = 0;               // hits so far
    TimerId _intervalId{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<10>() {
    return std::make_unique<Level10>();
}

}  // namespace quarnith
