/*
 * Ten tiles form a two-row lock that opens when their colours match a fixed pattern. Each update
 * moves the eye by tilt and repaints two hints with the pattern's colours for the column nearest
 * the eye, while each tap recolours one tile and compares the whole board.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int COLUMNS = 5;
constexpr double PITCH = 63;
constexpr double HINT_SCALE = 1.27;

enum Hue { yellow, orange, red, blue, green, white };
// The size is the value of white, 5, so white has no entry here and must not be used as an index.
constexpr std::array<Color, white> COLORS{0xFFF200, 0xF7941D, 0xED145B, 0x00BFF3, 0x8DC63F};

// The top row, then the bottom row.
using Hues = std::array<Hue, 2 * COLUMNS>;
constexpr Hues SOLUTION{blue, red, yellow, green, orange, yellow, orange, red, blue, green};

// Room 93: tilting slides an eye along ten tiles, and it shows the colours that each column needs.
class Level93 final : public PartingDoorsLevel {
public:
    Level93() : PartingDoorsLevel(93) {}

    void initialize() override {
        addScene();
        _road = addImage("road93", {0, 91});
        _stop = addImage("stop93", {0, 141});
        _sol1 = addHint(-HINT_SCALE, {135, 270});
        _sol2 = addHint(HINT_SCALE, {135, 322});
        showHints();
        for (int column = 0; column < COLUMNS; ++column)
            _items.push_back(addImage("white93", {9 + PITCH * column, 105}));
        for (int column = 0; column < COLUMNS; ++column)
            _items.push_back(addMirrored("white93", {9 + PITCH * column, 211}));
        // Zero-filled clicks would read as yellow, so untouched tiles are set to white; the first
        // tap then gives yellow.
        _clicks.fill(white);
        onTouchBegan(_items, [this](int tile) { onItemTouched(tile); });
        ALevel::initialize();
    }

    void update(double) override {
        if (_finished)
            return;
        slideByTilt(_stop, 0, ROOM_AREA.width - _stop->width());
        showHints();
    }

private:
    Image* addHint(double scaleX, Point corner) {
        Image* hint = addImage("white93");
        hint->scaleX = scaleX;
        hint->scaleY = HINT_SCALE;
        hint->setCorner(corner);
        return hint;
    }

    void showHints() {
        // With the eye at x = 100, 100 / 63 is about 1.59 and rounds to column 2, so the hints are
        // yellow and red. The min keeps the far end of the slide on the last column.
        const int column = std::min(static_cast<int>(nearest(_stop->x / PITCH)), COLUMNS - 1);
        _sol1->color = COLORS[SOLUTION[column]];
        _sol2->color = COLORS[SOLUTION[COLUMNS + column]];
    }

    void onItemTouched(int tile) {
        play(Sound::btnClick);
        Hue& hue = _clicks[tile];
        // Blue steps to green, while green and white both go to yellow, so a tapped tile never
        // turns white again.
        hue = hue < green ? static_cast<Hue>(hue + 1) : yellow;
        _items[tile]->color = COLORS[hue];
        services().trace(listOf(_clicks));
        if (_clicks == SOLUTION)
            solve(300ms);
    }

    void cuickComplete() override {
        _finished = true;
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
        fadeOut({_road, _stop, _sol1, _sol2}, 0.3);
    }

    Image* _road = nullptr;  // the rack and its rail
    Image* _stop = nullptr;  // the eye that runs on the rail
    Image* _sol1 = nullptr;  // the hint for the top row
    Image* _sol2 = nullptr;  // and for the bottom row
    std::vector<Image*> _items;
    Hues _clicks{};
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<93>() {
    return std::make_unique<Level93>();
}

}  // namespace quarnith
