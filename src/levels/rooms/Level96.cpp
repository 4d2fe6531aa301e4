/*
 * Runs a chain of timed passes: each shows six black fruits and one coloured fruit, and the player
 * taps the black ones of the same kind within three seconds. A completed pass lights a mark, and
 * the sixth mark solves the room; a wrong tap or a missed shadow puts all the marks out.
 * generateFruits and endPass schedule each other until completion cancels the timer.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr const char* FRUITS[] = {"orange96", "apple96", "pear96", "cherry96", "prune96"};
constexpr Point MARKS[] = {{10, 56}, {53, 55}, {100, 56}, {145, 56}, {188, 55}, {234, 56}};
constexpr Rect NICHES[] = {{0, 88, 91, 53},    {231, 88, 89, 53}, {0, 146, 91, 53},
                           {231, 146, 89, 53}, {0, 204, 91, 53},  {231, 204, 89, 53}};

// Room 96: six times in a row, every shadow of the fruit on the doors is tapped before it goes.
class Level96 final : public PartingDoorsLevel {
public:
    Level96() : PartingDoorsLevel(96) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < 6; ++i)
            _marks.push_back(addTransparent(numbered("item", i + 1), MARKS[i]));
        _fruitsCnt = add<Container>();
        generateFruits();
        ALevel::initialize();
    }

private:
    int anyKind() { return random().integer(0, 4); }

    Image* addFruit(int kind, Point center, double scale) {
        Image* fruit = _fruitsCnt->add<Image>(texture(FRUITS[kind]));
        fruit->setScale(scale);
        fruit->setPosition(
            {nearest(center.x - fruit->width() / 2), nearest(center.y - fruit->height() / 2)});
        return fruit;
    }

    void generateFruits() {
        const int shown = anyKind();
        _fruitsNr = _correctNr = 0;
        for (const Rect& niche : NICHES) {
            // The free draw can land on the shown kind too: with five equally likely kinds the
            // chance of a match is 0.4 + 0.6 / 5 = 0.52. It may also happen that no niche matches;
            // _fruitsNr is then 0, and the pass, if left untouched, ends with neither a failure
            // nor a mark.
            const int kind = random().real() < 0.4 ? shown : anyKind();
            const bool matches = kind == shown;
            _fruitsNr += matches;
            Image* fruit = addFruit(kind, niche.center(), 0.73);
            fruit->color = 0x000000;
            onTouchBegan(fruit, [this, fruit, matches] { onFruitTouched(fruit, matches); });
            _blackFruits.push_back(fruit);
        }
        addFruit(shown, {160, 170}, 1);
        _intervalId = after(3000ms, [this] { endPass(); });
    }

    void onFruitTouched(Image* fruit, bool matches) {
        play(Sound::btnClick);
        if (!matches) {
            removeTouchListeners(_blackFruits);
            _correctNr = _fruitsNr;  // or the end of the pass would fail it again
            startOver();
            return;
        }
        // Each shadow counts once; repeated taps on one would otherwise make up for others that
        // were missed.
        fruit->removeTouchListener();
        if (++_correctNr < _fruitsNr)
            return;
        playRight();
        removeTouchListeners(_blackFruits);
        _marks[_step]->setAlpha(1);
        if (++_step == _marks.size())
            solve(200ms);
    }

    void endPass() {
        if (_correctNr != _fruitsNr)
            startOver();
        removeFruits();
        // One id serves both timers, as the pass and the pause never overlap, so a single cancel
        // stops the chain in either phase.
        _intervalId = after(500ms, [this] { generateFruits(); });
    }

    void startOver() {
        playWrong();
        _step = 0;
        setAlphas(_marks, 0);
    }

    void removeFruits() {
        // The pointers are dropped before their fruits are disposed of. The loop goes by the
        // container because the coloured fruit is not in _blackFruits.
        _blackFruits.clear();
        while (_fruitsCnt->numChildren() > 0)
            dispose(_fruitsCnt->childAt(0));
    }

    void cuickComplete() override {
        cancel(_intervalId);
        removeFruits();
    }

    std::vector<Image*> _marks;
    Container* _fruitsCnt = nullptr;  // keeps every pass under the toolbar and the fade cover
    std::vector<Image*> _blackFruits;
    std::size_t _step = 0;
    int _fruitsNr = 0;  // shadows of the fruit that is shown
    int _correctNr = 0;
    TimerId _intervalId{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<96>() {
    return std::make_unique<Level96>();
}

}  // namespace quarnith
