/*
 * A touch square on the wall solves the room, and the left flower stands over it at the start.
 * Dragging that flower along its line bares the square; the right flower takes no part in the
 * solution.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 2: two potted flowers that slide sideways; the left one hides a stud.
class Level2 final : public SlidingDoorLevel {
public:
    Level2() : SlidingDoorLevel(2) {}

    void initialize() override {
        addScene({.art = 4, .arrow = {129, 185}, .door = {110, 118}});
        // It is added before the flowers, so that the left one, placed at x = 48, covers it.
        _btn = addTouchSquare({51, 158, 30, 30});
        onTouchBegan(_btn, [this] { onBtnTouched(); });
        _flowers = {addImage("item4", {48, 140}), addMirrored("item4", {239, 140})};
        // The flower being grabbed is raised so that it passes in front of the other.
        onDrag(_flowers, {.zoom = std::nullopt, .sidewaysOnly = true, .onGrab = [this](int index) {
                              raise(_flowers[index]);
                          }});
        ALevel::initialize();
    }

private:
    void onBtnTouched() {
        play(Sound::btnClick);
        solve(200ms);
    }

    void cuickComplete() override { _btn->removeTouchListener(); }

    Quad* _btn = nullptr;
    std::array<Image*, 2> _flowers{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<2>() {
    return std::make_unique<Level2>();
}

}  // namespace quarnith
