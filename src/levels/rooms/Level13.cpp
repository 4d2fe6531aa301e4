#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 13: the blade behind the sarcophagus lid clears five snakes from the door.
class Level13 final : public SlidingDoorLevel {
public:
    Level13() : SlidingDoorLevel(13) {}

    void initialize() override {
        addScene({.door = {105, 127}});
        _hammer = addImage("item13", {235, 127});
        _item = addImage("sarcophagus13", {219, 68});
        _glasses = {addImage("snake13", {19, 292}), addMirrored("snake13", {82, 274}),
                    addImage("snake13", {134, 285}), addImage("snake13", {175, 285}),
                    addImage("snake13", {250, 299})};
        _glasses[2]->setRotation(radians(-40));
        _glasses[3]->scaleX = -1;
        _glasses[3]->setRotation(radians(20));

        takeOnTouch(_hammer);
        onTouchBegan(_item, [this] { onItemTouched(); });
        onUse(_hammer, _glasses, [this](int index) { onGlassTouched(_glasses[index]); });
        ALevel::initialize();
    }

private:
    void onItemTouched() {
        play(Sound::levelCompleted);
        tween(_item, 0.6, {.x = 284, .ease = Ease::linear});
        _item->removeTouchListener();
    }

    void onGlassTouched(Image* snake) {
        play(Sound::swordWhoosh);
        snake->removeTouchListener();
        // The snakes' boxes overlap: one that is gone must not shield those under it.
        const Action onGone = [snake] { snake->touchable = false; };
        tween(snake, 0.3, {.alpha = 0, .ease = Ease::linear, .onComplete = onGone});
        if (++_step < _glasses.size())
            return;
        removeSlotItem(_hammer);
        openDoorsAfter(300ms);  // a lid that is still shut can still be slid
    }

    void cuickComplete() override {
        removeTouchListeners({_hammer, _item});
        removeTouchListeners(_glasses);
    }

    Image* _hammer = nullptr;          // the blade
    Image* _item = nullptr;            // the lid
    std::array<Image*, 5> _glasses{};  // the snakes
    std::size_t _step = 0;             // snakes cut
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<13>() {
    return std::make_unique<Level13>();
}

}  // namespace quarnith
