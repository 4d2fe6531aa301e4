#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// In the order in which the offerings belong in the jar.
constexpr std::array<Point, 6> HOMES{
    {{280, 255}, {184, 305}, {229, 243}, {-8, 198}, {265, 302}, {133, 268}}};
constexpr Rect JAR_MOUTH{61, 285, 25, 35};

// Room 65: six offerings go into a jar in the order of their shadows on the doors.
class Level65 final : public PartingDoorsLevel {
public:
    Level65() : PartingDoorsLevel(65) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < std::ssize(HOMES); ++i)
            _items[i] = addImage(numbered("item", i + 1), HOMES[i]);
        reset();
        ALevel::initialize();
    }

private:
    void reset() {
        _clicks.clear();
        onDrag(_items, {.onDrop = [this](int index) { onItemDropped(index); }});
    }

    void onItemDropped(int index) {
        Image* item = _items[index];
        if (!item->bounds().overlaps(JAR_MOUTH)) {
            zoomOutItem(item, 0.1);
            return;
        }
        play(Sound::bookHit);
        item->removeTouchListener();
        tween(item, 0.2,
              {.position = Point{70, 300}, .scale = 0.2, .autoAlpha = 0, .ease = Ease::linear});
        _clicks.push_back(index);
        if (_clicks.size() == _items.size())
            checkSolution();
    }

    void checkSolution() {
        if (std::is_sorted(_clicks.begin(), _clicks.end())) {
            playRight();
            solve(200ms);
        } else {
            playWrong();
            flyHome(_items, HOMES, 0.3, [this] { reset(); });
        }
    }

    void cuickComplete() override { putAway(_items); }

    std::array<Image*, HOMES.size()> _items{};
    std::vector<int> _clicks;  // the offerings in the jar, in the order of their drops
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<65>() {
    return std::make_unique<Level65>();
}

}  // namespace quarnith
