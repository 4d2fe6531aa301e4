#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// The markers' centres: the red ones from the serpent's tail, the yellow ones along the thread.
constexpr std::array<Point, 9> REDS{{{26, 300},
                                     {26, 235},
                                     {67, 187},
                                     {67, 139},
                                     {26, 91},
                                     {255, 91},
                                     {296, 139},
                                     {255, 187},
                                     {296, 235}}};
constexpr std::array<Point, 8> YELLOWS{
    {{67, 91}, {26, 139}, {26, 187}, {67, 235}, {255, 235}, {296, 187}, {255, 139}, {296, 91}}};
constexpr int STRAY = -1;  // a touch that belongs to no place of the code
constexpr double UPSIDE_DOWN = -0.9;

// Room 70: the red markers along a serpent bring out a switch, and the switch a heart; then, upside
// down, the heart and the yellow markers along a thread open the doors.
class Level70 final : public PartingDoorsLevel {
public:
    Level70() : PartingDoorsLevel(70) {}

    void initialize() override {
        addScene();
        for (Point center : REDS)
            _reds.push_back(addMarker("red70", center));
        _heart = addMarker("heart70", {163, 35});
        _yellows.push_back(_heart);
        for (Point center : YELLOWS)
            _yellows.push_back(addMarker("yellow70", center));
        _off = addImage("off70", {205, 32});
        _on = addTransparent("on70", {205, 32});
        hide({_heart, _off, _on});
        _rug = addImage("rug70", {-26, 278});

        onTouchBegan(_reds, [this](int place) { onRedTouched(place); });
        onTouchBegan(_on, [this] { onSwitchTouched(); });
        onDrag(_rug, {.zoom = std::nullopt, .sidewaysOnly = true});
        ALevel::initialize();
    }

private:
    Image* addMarker(const std::string& name, Point center) {
        Image* marker = addPivoted(name, {});
        marker->setPosition(center);
        return marker;
    }

    void onRedTouched(int place) {
        play(Sound::btnClick);
        if (!_redCode.enter(place))
            return;
        playRight();
        show({_off, _on});
        onTouchBegan(_reds, [this] { onYellowTouched(STRAY); });
        setAccelerometerListener(
            [this](const Acceleration& reading) { accelerometerUpdateHandler(reading); });
    }

    void onSwitchTouched() {
        _on->setAlpha(1);
        _on->removeTouchListener();
        show(_heart);
    }

    void accelerometerUpdateHandler(const Acceleration& reading) {
        if (reading.y < UPSIDE_DOWN)
            onTouchBegan(_yellows, [this](int place) { onYellowTouched(place); });
        else
            removeTouchListeners(_yellows);
    }

    void onYellowTouched(int place) {
        play(Sound::btnClick);
        if (_yellowCode.enter(place))
            solve(200ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_reds);
        removeTouchListeners(_yellows);
        removeTouchListeners({_on, _rug});
        removeAccelerometerListener();
    }

    std::vector<Image*> _reds;
    std::vector<Image*> _yellows;  // the heart first
    Image* _heart = nullptr;
    Image* _off = nullptr;
    Image* _on = nullptr;
    Image* _rug = nullptr;
    CodeWindow _redCode{0, 1, 2, 3, 4, 5, 6, 7, 8};
    CodeWindow _yellowCode{0, 1, 2, 3, 4, 5, 6, 7, 8};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<70>() {
    return std::make_unique<Level70>();
}

}  // namespace quarnith
