/*
 * The row is held twice, as pictures in _letters and as characters in _reading, and both are
 * reordered alike. A button starts a chain of tweens: the tile leaves the row, slides along while
 * the others close up, and comes back in. Only then are the rows updated, the buttons enabled
 * again and the reading compared with the word. The buttons stay off in between, since every step
 * relies on the old order.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr std::string_view START = "essame";
constexpr std::string_view WORD = "sesame";
constexpr double ROW_Y = 67;

// Places 0 to 5 lie at 91, 116, 141, 166, 191 and 216.
constexpr double xOf(int place) {
    return 91 + 25 * place;
}

// A tile leaves the row, passes along it at `laneY` and comes back in; those between close up.
struct Carry {
    int from;
    int to;
    double laneY;
};

// Room 90: two ways of carrying a letter along the row make it spell the word that opens caves.
class Level90 final : public PartingDoorsLevel {
public:
    Level90() : PartingDoorsLevel(90) {}

    void initialize() override {
        addScene();
        addImage("bar90", {122, 90});
        for (const char letter : START)
            _letters.push_back(addImage(letter + std::string("90")));
        // Taken before any move: swapping the first two tiles of "essame" gives "sesame". These
        // are the same tiles, not copies, so laying them out in this order shows the answer.
        _solution = _letters;
        std::swap(_solution[0], _solution[1]);
        layOut(_letters);
        _btns = {addTouchSquare({89, ROW_Y, 20, 23}), addTouchSquare({214, ROW_Y, 20, 23})};
        enableButtons();
        ALevel::initialize();
    }

private:
    static void layOut(const std::vector<Image*>& tiles) {
        int place = 0;
        for (Image* tile : tiles)
            tile->setPosition({xOf(place++), ROW_Y});
    }

    // From "essame" the first button makes "ssaeme", and the second makes "eessam".
    void enableButtons() {
        onTouchBegan(_btns[0], [this] { onBtnTouched({.from = 0, .to = 3, .laneY = 44}); });
        onTouchBegan(_btns[1], [this] { onBtnTouched({.from = 5, .to = 1, .laneY = 88}); });
    }

    void onBtnTouched(Carry carry) {
        play(Sound::btnClick);
        removeTouchListeners(_btns);
        services().trace(_reading[carry.from] + std::string("90"));  // the moving tile's picture
        const Action onOut = [this, carry] { slide(carry); };
        tween(_letters[carry.from], 0.1,
              {.y = carry.laneY, .ease = Ease::linear, .onComplete = onOut});
    }

    // Each tile between moves one place towards the gap. For 0 to 3, tiles 1, 2 and 3 go to places
    // 0, 1 and 2; for 5 to 1 the step is -1, and tiles 4 to 1 go to 5 to 2.
    void slide(Carry carry) {
        const int step = carry.to > carry.from ? 1 : -1;
        for (int place = carry.from; place != carry.to; place += step)
            tween(_letters[place + step], 0.3, {.x = xOf(place), .ease = Ease::linear});
        const Action onThere = [this, carry] { putBack(carry); };
        tween(_letters[carry.from], 0.3,
              {.x = xOf(carry.to), .ease = Ease::linear, .onComplete = onThere});
    }

    void putBack(Carry carry) {
        const Action onIn = [this, carry] {
            // Both rows must be in their new order before the buttons work again, as the next
            // touch indexes them by place.
            reorder(_letters, carry);
            reorder(_reading, carry);
            enableButtons();
            if (_reading == WORD)
                solve(200ms);
        };
        tween(_letters[carry.from], 0.1, {.y = ROW_Y, .ease = Ease::linear, .onComplete = onIn});
    }

    // The tile is copied out first, because erasing destroys its entry. After the erasure `to` is
    // the final place for moves in either direction.
    template <class Row>
    static void reorder(Row& row, Carry carry) {
        const auto carried = row[carry.from];
        row.erase(row.begin() + carry.from);
        row.insert(row.begin() + carry.to, carried);
    }

    void cuickComplete() override {
        removeTouchListeners(_btns);
        // A tween left running would pull its tile out of the solved row, and the callback at its
        // end could enable the buttons again.
        killTweens(_letters);
        layOut(_solution);
    }

    std::vector<Image*> _letters;  // in the row's order
    std::vector<Image*> _solution;
    std::string _reading{START};
    std::array<Quad*, 2> _btns{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<90>() {
    return std::make_unique<Level90>();
}

}  // namespace quarnith
