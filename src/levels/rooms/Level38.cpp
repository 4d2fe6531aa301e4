#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 38: four skulls, each found by a tap while the phone is turned so that it stands upright.
class Level38 final : public SlidingDoorLevel {
public:
    Level38() : SlidingDoorLevel(38) {}

    void initialize() override {
        addScene({});
        for (const Hollow& hollow : HOLLOWS)
            _skulls.push_back(addPivoted("item38", hollow.corner, radians(hollow.degrees)));
        setAlphas(_skulls, 0);
        onTouchBegan(_skulls, [this](int index) { onSkullTouched(index); });
        ALevel::initialize();
    }

private:
    struct Hollow {
        Point corner;
        double degrees;
        Point upright;  // the reading at which its skull stands upright
    };

    // In the order in which they are found.
    static constexpr std::array<Hollow, 4> HOLLOWS{{{{30, 152}, 90, {1, 0}},
                                                    {{216.5, 155.7}, -90, {-1, 0}},
                                                    {{117.2, 54.3}, -176.5, {0, -1}},
                                                    {{117.3, 279}, 0, {0, 1}}}};

    bool standsUpright(int index) const {
        const Point upright = HOLLOWS[index].upright;
        return acceleration().x * upright.x + acceleration().y * upright.y > 0.9;
    }

    void onSkullTouched(int index) {
        if (index != _step || !standsUpright(index))
            return;
        play(Sound::knock);
        _skulls[index]->setAlpha(1);
        _skulls[index]->removeTouchListener();
        if (++_step == std::ssize(HOLLOWS))
            openDoorsAfter(100ms);
    }

    void cuickComplete() override { removeTouchListeners(_skulls); }

    std::vector<Image*> _skulls;
    int _step = 0;  // skulls found
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<38>() {
    return std::make_unique<Level38>();
}

}  // namespace quarnith
