#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int PART_COUNT = 3;
constexpr std::array<Point, PART_COUNT> PART_PLACES{{{246, 101}, {250.5, 105.5}, {270, 110}}};

// Room 42: the three parts of a picture fly across the room, and are caught in order.
class Level42 final : public PartingDoorsLevel {
public:
    Level42() : PartingDoorsLevel(42) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < PART_COUNT; ++i)
            _parts[i] = addTransparent(numbered("part", i + 1), PART_PLACES[i]);
        for (int i = 0; i < std::ssize(_flyingParts); ++i) {
            _flyingParts[i] = addImage(numbered("part", i % PART_COUNT + 1), {0, 100});
            park(_flyingParts[i]);
        }
        onTouchBegan(_flyingParts, [this](int index) { onItemTouched(index); });
        launchItem();
        ALevel::initialize();
    }

private:
    // Out of sight on the left, where every flight starts.
    static void putLeftOfStage(Image* item) { item->x = -item->width() - 5; }

    void park(Image* item) {
        putLeftOfStage(item);
        _freeItems.push_back(item);
    }

    void launchItem() {
        if (_freeItems.empty()) {
            launchAfter(500ms);
            return;
        }
        const int index = random().integer(0, static_cast<int>(_freeItems.size()) - 1);
        Image* item = _freeItems[index];
        _freeItems.erase(_freeItems.begin() + index);
        putLeftOfStage(item);
        item->y = random().integer(60, 340);
        const double seconds = random().integer(1500, 3000) / 1000.0;
        // It waits out of sight on the right until it is launched again.
        const auto onComplete = [this, item] { _freeItems.push_back(item); };
        tween(item, seconds, {.x = 330, .ease = Ease::linear, .onComplete = onComplete});
        launchAfter(Milliseconds(random().integer(200, 3000)));
    }

    void launchAfter(Milliseconds delay) {
        _intervalId = after(delay, [this] { launchItem(); });
    }

    void onItemTouched(int index) {
        if (index % PART_COUNT == _step) {
            _parts[_step++]->setAlpha(1);
            playRight();
        } else {
            setAlphas(_parts, 0);
            _step = 0;
            playWrong();
        }
        killTweens(_flyingParts[index]);
        park(_flyingParts[index]);
        if (_step == PART_COUNT) {
            after(200ms, [this] { solve(0ms); });
        }
    }

    void cuickComplete() override {
        cancel(_intervalId);
        setAlphas(_parts, 1);
        putAway(_flyingParts);
    }

    std::array<Image*, PART_COUNT> _parts{};
    std::array<Image*, 2 * PART_COUNT> _flyingParts{};
    std::vector<Image*> _freeItems;  // the copies that are not in flight
    int _step = 0;                   // parts lit
    TimerId _intervalId{};           // the next launch
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<42>() {
    return std::make_unique<Level42>();
}

}  // namespace quarnith
