/*
 * Six transparent pictures are faded in one by one with the paint. The end of each fade checks
 * whether all are fully visible, and if so opens the doors, which also ends the painting.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 9: six sketched animals are coloured in from the paint pot.
class Level9 final : public SlidingDoorLevel {
public:
    Level9() : SlidingDoorLevel(9) {}

    void initialize() override {
        addScene({.arrow = {128, 183}});
        Image* painting = addImage("paint9", {26.5, 251});
        takeOnTouch(painting);
        for (Point place : PLACES)
            _unicorns.push_back(
                addTransparent("item9_" + std::to_string(_unicorns.size() + 1), place));
        putOnDoor(_unicorns[1]);
        onUse(painting, _unicorns, [this](int index) { onUnicornTouched(index); });
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 6> PLACES{
        {{132, 95}, {126, 160}, {9, 222}, {72, 222}, {212, 220}, {268, 228.5}}};

    void onUnicornTouched(int index) {
        // Cuts off the sound of the animal before, so that quick painting does not pile it up.
        services().soundManager().stop(Sound::paint);
        play(Sound::paint, 4200ms);
        fadeIn(_unicorns[index], 0.35, [this] { checkSolution(); });
    }

    void checkSolution() {
        // A figure still fading in is below 1, so with several fades under way only the last to
        // finish can pass.
        const auto isPainted = [](const Image* figure) { return figure->alpha() == 1; };
        if (!doorsOpened() && std::all_of(_unicorns.begin(), _unicorns.end(), isPainted))
            openDoors();
    }

    // The listeners go here rather than in checkSolution, so that every opening through this
    // virtual method removes them.
    void openDoors() override {
        SlidingDoorLevel::openDoors();
        removeTouchListeners(_unicorns);
    }

    std::vector<Image*> _unicorns;  // the animals
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<9>() {
    return std::make_unique<Level9>();
}

}  // namespace quarnith
