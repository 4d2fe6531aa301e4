#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

struct Row {
    double y;
    double target;  // inward from the outer end of the groove
};

struct Column {
    double outerEnd;
    double innerEnd;
    double inward;  // the sign of that way; the right bars are mirrored by it
};

constexpr std::array<Row, 6> ROWS{{{112, 0}, {138, 18}, {163, 35}, {188, 35}, {213, 18}, {238, 0}}};
constexpr std::array<Column, 2> COLUMNS{{{105, 141, 1}, {218, 183, -1}}};
constexpr double TOLERANCE = 5;

// Room 67: twelve bars slide in their grooves into the shape of an hourglass.
class Level67 final : public PartingDoorsLevel {
public:
    Level67() : PartingDoorsLevel(67) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < std::ssize(_items); ++i) {
            _items[i] = addImage("item67", {columnOf(i).outerEnd, rowOf(i).y});
            _items[i]->scaleX = columnOf(i).inward;
        }
        onDrag(_items, {.zoom = std::nullopt,
                        .sidewaysOnly = true,
                        .onMove = [this](int index) { keepInGroove(index); },
                        .onDrop = [this](int) { checkSolution(); }});
        ALevel::initialize();
    }

private:
    static const Column& columnOf(int index) { return COLUMNS[index / ROWS.size()]; }
    static const Row& rowOf(int index) { return ROWS[index % ROWS.size()]; }

    void keepInGroove(int index) {
        const auto [left, right] = std::minmax(columnOf(index).outerEnd, columnOf(index).innerEnd);
        _items[index]->x = std::clamp(_items[index]->x, left, right);
    }

    void checkSolution() {
        for (int i = 0; i < std::ssize(_items); ++i) {
            const double offset = std::abs(_items[i]->x - columnOf(i).outerEnd);
            if (std::abs(offset - rowOf(i).target) >= TOLERANCE)
                return;
        }
        playRight();
        solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
    }

    std::array<Image*, COLUMNS.size() * ROWS.size()> _items{};  // the left column first
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<67>() {
    return std::make_unique<Level67>();
}

}  // namespace quarnith
