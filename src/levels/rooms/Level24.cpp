/*
 * The puzzle is a chain: the sandal is taken and used on the spiders, the last spider opens the
 * shrine, the knife from it is used on the web, and the cut web opens the door. _step counts the
 * spiders, while the web's own alpha keeps count of the cuts.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

constexpr int SPIDER_COUNT = 4;
constexpr std::array<Point, SPIDER_COUNT> SPIDERS{{{0, 320}, {131, 206}, {114, 320}, {249, 112}}};

// Room 24: squashing four spiders opens a shrine, whose knife cuts the web from the door.
class Level24 final : public SlidingDoorLevel {
public:
    Level24() : SlidingDoorLevel(24) {}

    void initialize() override {
        addScene({});
        _net = addImage("net24", {96, 119});
        _wood = addImage("top24", {0, 222});
        _knife = addHidden("knife24", {26, 222});
        _hammer = addImage("shoe24", {185, 302});
        for (Point place : SPIDERS)
            _bottles.push_back(addImage("spider24", place));
        takeOnTouch(_hammer);
        onUse(_hammer, _bottles, [this](int index) { onBottleTouched(_bottles[index]); });
        // This can be set up early, since the knife stays hidden and cannot be taken until the
        // spiders are gone.
        onUse(_knife, _net, [this] { onNetTouched(); });
        ALevel::initialize();
    }

private:
    void onBottleTouched(Image* spider) {
        play(Sound::bookClose);
        // The spider is still visible while it fades, so it stops listening at once and is counted
        // a single time.
        spider->removeTouchListener();
        tween(spider, 0.3, {.alpha = 0, .ease = Ease::linear});
        if (++_step < SPIDER_COUNT)
            return;
        takeOnTouch(_knife);
        show(_knife);
        // The shutter slides up by 35, from y = 222.
        tween(_wood, 0.5, {.y = 187, .ease = Ease::quartIn});
    }

    void onNetTouched() {
        play(Sound::weaponSwipe);
        // From an alpha of 1 the cuts leave about 0.67, 0.34 and 0.01. The third falls below the
        // limit of 0.1, which spares a test for exactly 0.
        _net->setAlpha(_net->alpha() - 0.33);
        if (_net->alpha() >= 0.1)
            return;
        hide(_net);
        openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_bottles);
        putAway({_net, _knife, _hammer});
    }

    Image* _net = nullptr;
    Image* _wood = nullptr;  // the shrine's shutter
    Image* _knife = nullptr;
    Image* _hammer = nullptr;      // the sandal
    std::vector<Image*> _bottles;  // the spiders
    int _step = 0;                 // spiders squashed
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<24>() {
    return std::make_unique<Level24>();
}

}  // namespace quarnith
