/*
 * Ties four draggable keys to the position of one turning dial. Each row of LOCKS holds a key's
 * start, its hole and the dial value it needs, and the key's index picks the row. Keys may be set
 * in any order, and the fourth opens the doors.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

struct Lock {
    Point keyCorner;
    Point hole;
    int dialSteps;  // eighths of a turn, clockwise from upright
};

// Seven eighths of a turn is 315 degrees, up and to the left, which is where the first hole lies.
constexpr std::array<Lock, 4> LOCKS{{{{99, 274}, {45, 120}, 7},
                                     {{238, 278}, {46, 208}, 5},
                                     {{35, 275}, {282, 208}, 3},
                                     {{174, 275}, {284, 119}, 1}}};

// Room 41: each of four keys fits its hole only while the dial points there.
class Level41 final : public PartingDoorsLevel {
public:
    Level41() : PartingDoorsLevel(41) {}

    void initialize() override {
        addScene();
        _circle = addTurning("circle41", {101, 118}, 8);
        for (int i = 0; i < std::ssize(LOCKS); ++i)
            _keys[i] = addPivoted(numbered("key", i + 1), LOCKS[i].keyCorner);
        onTouchBegan(_circle, [this] { turn(_circle, 0.3, Ease::linear); });
        onDrag(_keys, {.onDrop = [this](int index) { onKeyDropped(_keys[index], LOCKS[index]); }});
        ALevel::initialize();
    }

private:
    void onKeyDropped(Image* key, const Lock& lock) {
        // The dial is read at the moment of the drop, so turning it during the drag still counts.
        // A key that fails either test keeps its listener and can be tried again.
        if (_circle->value() != lock.dialSteps || !key->position().isNear(lock.hole, 10)) {
            zoomOutItem(key, 0.1);
            return;
        }
        play(Sound::mailbox);
        // A set key can't be dragged out or counted twice.
        key->removeTouchListener();
        tween(key, 0.1, {.position = lock.hole, .scale = 1, .ease = Ease::linear});
        if (++_step < std::ssize(LOCKS))
            return;
        _circle->removeTouchListener();
        fadeOut(_circle, 0.3);
        openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        putAway(_circle);
        // Every key goes to its own hole, whatever the dial shows.
        for (int i = 0; i < std::ssize(LOCKS); ++i)
            settle(_keys[i], LOCKS[i].hole);
    }

    TurningPiece* _circle = nullptr;  // the dial
    std::array<Image*, LOCKS.size()> _keys{};
    int _step = 0;  // keys set
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<41>() {
    return std::make_unique<Level41>();
}

}  // namespace quarnith
