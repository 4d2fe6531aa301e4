#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

struct Piece {
    Point start;
    Point target;
    double tolerance;
};

constexpr Piece PODIUMS[] = {
    {{232, 178}, {116, 276}, 20}, {{9, 197}, {50, 297}, 15}, {{9, 262}, {201, 297}, 20}};
constexpr Piece CUPS[] = {
    {{17, 77}, {135, 195}, 15}, {{260, 77}, {51, 214}, 15}, {{220, 77}, {208, 215}, 15}};

// Room 47: three pedestals go to their places, a shake brings their cups down, and each cup goes
// on its pedestal.
class Level47 final : public PartingDoorsLevel {
public:
    Level47() : PartingDoorsLevel(47) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < COUNT; ++i)
            _cups[i] = addImage(numbered("cup", i + 1), CUPS[i].start);
        for (int i = 0; i < COUNT; ++i)
            _podiums[i] = addImage(numbered("p", i + 1), PODIUMS[i].start);
        onDrag(_podiums, {.onDrop = [this](int i) { onPodiumDropped(i); }});
        ALevel::initialize();
    }

private:
    static constexpr int COUNT = 3;

    // True when the item was let go on its target.
    bool drop(Image* item, const Piece& piece) {
        play(Sound::mailbox);
        if (!item->position().isNear(piece.target, piece.tolerance)) {
            zoomOutItem(item);
            return false;
        }
        item->removeTouchListener();
        tween(item, 0.3, {.position = piece.target, .scale = 1});
        ++_step;
        return true;
    }

    void onPodiumDropped(int i) {
        if (!drop(_podiums[i], PODIUMS[i]))
            return;
        // Back under the toolbar, among the others.
        if (i == 0)
            setChildIndex(_podiums[0], std::max(childIndex(_podiums[1]), childIndex(_podiums[2])));
        else
            moveBelow(_podiums[i], _podiums[0]);
        if (_step < COUNT)
            return;
        _step = 0;
        onShake(1, [this] { dropCups(); });
    }

    void dropCups() {
        play(Sound::bookHit);
        for (Image* cup : _cups)
            moveBelow(cup, _skipBtn);
        const auto onLanded = [this] {
            onDrag(_cups, {.onDrop = [this](int i) { onCupDropped(i); }});
        };
        tween(_cups, 0.7, {.y = 269, .ease = Ease::cubicIn, .onComplete = onLanded});
    }

    void onCupDropped(int i) {
        if (drop(_cups[i], CUPS[i]) && _step == COUNT)
            _doorTimer = openDoorsAfter(200ms);
    }

    void cuickComplete() override {
        cancel(_doorTimer);
        removeAccelerometerListener();
        for (int i : {1, 2, 0})
            stack(_podiums[i], PODIUMS[i]);
        for (int i = 0; i < COUNT; ++i)
            stack(_cups[i], CUPS[i]);
    }

    // On its target, and over whatever was stacked before it.
    void stack(Image* item, const Piece& piece) {
        settle(item, piece.target);
        setChildIndex(item, 0);  // coming from above, it would end up one place too low
        moveBelow(item, _skipBtn);
    }

    std::array<Image*, COUNT> _podiums{};
    std::array<Image*, COUNT> _cups{};
    int _step = 0;  // pedestals placed, and then cups
    TimerId _doorTimer{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<47>() {
    return std::make_unique<Level47>();
}

}  // namespace quarnith
