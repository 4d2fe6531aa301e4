#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 57: a shake opens a hole in the doors, and eight discs must sink into it before it closes.
class Level57 final : public PartingDoorsLevel {
public:
    Level57() : PartingDoorsLevel(57) {}

    void initialize() override {
        addScene();
        _hole = addPivoted("hole57", {115, 135});
        hide(_hole);
        for (int i = 0; i < DISCS; ++i) {
            _items[i] = addImage("circle57", homeOf(i));
            makeDraggable(i);
        }
        awaitShake();
        ALevel::initialize();
    }

private:
    static constexpr int DISCS = 8;

    static Point homeOf(int disc) { return {disc < 4 ? 25.0 : 256.0, 95.0 + 65 * (disc % 4)}; }

    bool isSunk(int disc) const { return !_items[disc]->hasTouchListener(); }

    void makeDraggable(int disc) {
        onDrag(_items[disc], {.onDrop = [this, disc](int) { onItemDropped(disc); }});
    }

    void awaitShake() {
        onShake(1, [this] { openHole(); });
    }

    void openHole() {
        play(Sound::knock, 300ms);
        for (int i = 0; i < DISCS; ++i)
            putBack(i);
        _step = 0;
        _hole->setScale(1);
        show(_hole);
        tween(_hole, 5,
              {.scale = 0.1, .ease = Ease::linear, .onComplete = [this] { closeHole(); }});
    }

    void closeHole() {
        hide(_hole);
        playWrong();
        awaitShake();
    }

    void putBack(int disc) {
        Image* item = _items[disc];
        killTweens(item);
        item->setPosition(homeOf(disc));
        item->setScale(1);
        item->setAlpha(1);
        show(item);
        if (isSunk(disc))  // a finger that holds one of the others keeps it
            makeDraggable(disc);
    }

    void onItemDropped(int disc) {
        Image* item = _items[disc];
        if (!_hole->visible || !item->bounds().overlaps(_hole->bounds())) {
            tween(item, 0.2, {.position = homeOf(disc), .scale = 1, .ease = Ease::linear});
            return;
        }
        play(Sound::mailbox);
        item->removeTouchListener();
        tween(item, 0.2,
              {.position = Point{156, 176}, .scale = 0.2, .autoAlpha = 0, .ease = Ease::linear});
        if (++_step == DISCS) {
            playRight();
            solve(200ms);
        }
    }

    // A disc that is sinking shows itself again until it has faded.
    void cuickComplete() override {
        removeTouchListeners(_items);
        removeAccelerometerListener();
        hide(_items);
        putAway(_hole);
    }

    Image* _hole = nullptr;
    std::array<Image*, DISCS> _items{};
    int _step = 0;  // the discs sunk since the hole opened
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<57>() {
    return std::make_unique<Level57>();
}

}  // namespace quarnith
