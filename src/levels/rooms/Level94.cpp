#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr std::string_view POOL = "ABCDEEFGHIJKLMNOPQRSTUVWZXY";
constexpr std::string_view WORD = "ESCAPE";
constexpr int VIALS = POOL.size();
constexpr int BLOCK = 12;  // vials in a cabinet, three to a shelf
constexpr std::array<Point, 3> CABINETS{{{6.5, 69}, {239.25, 69}, {125, 277}}};
constexpr double NECK = 15;

Point positionOf(int vial) {
    const int shelf = vial % BLOCK / 3;
    return CABINETS[vial / BLOCK] + Point{26.0 * (vial % 3), 49.0 * shelf};
}

// Room 94: a game of memory. Vials light up with their letters, and stay lit while they spell the
// word.
class Level94 final : public PartingDoorsLevel {
public:
    Level94() : PartingDoorsLevel(94) {}

    void initialize() override {
        addScene();
        _curtain = addImage("curtain94", {68, 55});
        for (int vial = 0; vial < VIALS; ++vial)
            _vials.push_back(addTransparent("vial94", positionOf(vial)));
        dealLetters();
        onTouchBegan(_vials, [this](int vial) { onVialTouched(vial); });
        ALevel::initialize();
    }

private:
    // The letters follow all the vials in the drawing order, so that each lot is one batch.
    void dealLetters() {
        std::string pool(POOL);
        random().shuffle(pool);
        for (int vial = 0; vial < VIALS; ++vial) {
            const Rect glass = _vials[vial]->bounds();
            TextField* letter = addText({glass.x, glass.y + NECK, 18, glass.height - NECK},
                                        "amaz_0", 18, 0xFFFFFF, {pool[vial]});
            letter->touchable = false;
            letter->setAlpha(0);
            _letters.push_back(letter);
        }
    }

    void onVialTouched(int vial) {
        if (_showingStarted || _vials[vial]->alpha() == 1)
            return;
        play(Sound::btnClick);
        _showingStarted = true;
        _spelled += _letters[vial]->text();
        _clicks.insert(_clicks.end(), {_vials[vial], _letters[vial]});
        tween({_vials[vial], _letters[vial]}, 0.25,
              {.alpha = 1, .ease = Ease::linear, .onComplete = [this] { checkSolution(); }});
    }

    void checkSolution() {
        if (_finished)  // skipped while the vial was lighting up
            return;
        if (_spelled == WORD)
            solve(300ms);
        else if (WORD.starts_with(_spelled))
            _showingStarted = false;
        else
            startOver();
    }

    void startOver() {
        tween(_clicks, 0.25, {.alpha = 0, .ease = Ease::linear, .onComplete = [this] {
                                  _showingStarted = false;
                              }});
        _clicks.clear();
        _spelled.clear();
    }

    void cuickComplete() override {
        _finished = true;
        removeTouchListeners(_vials);
        fadeOut(_curtain, 0.3);
    }

    Image* _curtain = nullptr;
    std::vector<Image*> _vials;
    std::vector<TextField*> _letters;
    std::vector<DisplayObject*> _clicks;  // the vials of this try, and their letters
    std::string _spelled;
    bool _showingStarted = false;  // a vial is lighting up, or a try is going out
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<94>() {
    return std::make_unique<Level94>();
}

}  // namespace quarnith
