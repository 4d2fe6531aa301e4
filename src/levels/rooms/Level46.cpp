#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// In the order in which the books belong in the box.
constexpr std::array<Point, 6> HOMES{
    {{247, 62}, {268, 62}, {33, 64}, {14, 64}, {290, 62}, {52, 64}}};
constexpr Rect BOX{96, 268, 110, 66};

// Room 46: six books go into a box in the order of the waxing moons on their spines.
class Level46 final : public PartingDoorsLevel {
public:
    Level46() : PartingDoorsLevel(46) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < std::ssize(HOMES); ++i)
            _books[i] = addImage(numbered("files", i + 1), HOMES[i]);
        reset();
        ALevel::initialize();
    }

private:
    void reset() {
        _files.clear();
        onDrag(_books, {.onDrop = [this](int index) { onBookDropped(index); }});
    }

    void onBookDropped(int index) {
        Image* book = _books[index];
        if (!book->bounds().overlaps(BOX)) {
            zoomOutItem(book, 0.1);
            return;
        }
        play(Sound::bookHit);
        book->removeTouchListener();
        _files.push_back(index);
        TweenTo shrink{
            .position = Point{150, 290}, .scale = 0.4, .autoAlpha = 0, .ease = Ease::linear};
        if (_files.size() == _books.size())
            shrink.onComplete = [this] { checkSolution(); };
        tween(book, 0.2, shrink);
    }

    void checkSolution() {
        if (std::is_sorted(_files.begin(), _files.end())) {
            _opening = openDoorsAfter(200ms);
            return;
        }
        playWrong();
        flyHome(_books, HOMES, 0.3, [this] { reset(); });
    }

    void cuickComplete() override {
        cancel(_opening);
        putAway(_books);
    }

    std::array<Image*, HOMES.size()> _books{};
    std::vector<int> _files;  // the books in the box, in the order of their drops
    TimerId _opening{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<46>() {
    return std::make_unique<Level46>();
}

}  // namespace quarnith
