/*
 * Runs room 60 in two stages. Until the dust has been wiped away with the broom, update() returns
 * early and the tiles are not yet a combination; onSwept() then starts both by setting _movePanels
 * and calling onCombination(). cuickComplete() ends them again.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 60: once the floor is swept, tilting slides two panels off the arrows that the tiles copy.
class Level60 final : public PartingDoorsLevel {
public:
    Level60() : PartingDoorsLevel(60) {}

    void initialize() override {
        addScene();
        _panel1 = addImage("panel60", {27, 63});
        _panel2 = addImage("panel60", {232, 63});
        _dust = addImage("dust60", {87, 244});
        _broom = addImage("broom60", {269, 159});
        for (const Point corner : TILES)
            _items.push_back(addTurning("item60", corner, 4));
        takeOnTouch(_broom);
        onWipe(_dust,
               {.tool = _broom, .dust = _dust, .wipes = 5, .distance = 70, .onClean = [this] {
                    onSwept();
                }});
        ALevel::initialize();
    }

    void update(double) override {
        if (!_movePanels)
            return;
        // The limits keep 5 points of a panel in view at the outer end and stop it against its
        // door at the inner one. With a width of 60, the left panel's x goes down to 5 - 60 = -55,
        // which puts its right edge at 5.
        const double width = _panel1->width();
        slideByTilt(_panel1, SLIVER - width, _leftDoor->parent()->x - width);
        slideByTilt(_panel2, _rightDoor->parent()->x + _rightDoor->width(),
                    ROOM_AREA.width - SLIVER);
    }

private:
    static constexpr Point TILES[] = {{106, 120}, {106, 185}, {162, 120}, {162, 185}};
    static constexpr double SLIVER = 5;  // of a panel always stays in view

    void onSwept() {
        play(Sound::bookHit);
        hide(_dust);
        _movePanels = true;
        onCombination(_items, Sound::itemUsed, 300ms);
    }

    void cuickComplete() override {
        fadeOut(_items, 0.3);
        removeSlotItem(_broom);
        hide({_dust, _broom});
        removeTouchListeners(_items);
        removeTouchListeners({_dust, _broom});
        _movePanels = false;
    }

    Image* _panel1 = nullptr;
    Image* _panel2 = nullptr;
    Image* _dust = nullptr;
    Image* _broom = nullptr;
    // Wanted values in the order of TILES: the tile at {162, 120} has to stand at 0 and the one
    // below it at 2.
    Combination<TurningPiece> _items{3, 1, 0, 2};
    bool _movePanels = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<60>() {
    return std::make_unique<Level60>();
}

}  // namespace quarnith
