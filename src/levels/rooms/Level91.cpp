/*
 * Four ornaments swing to and fro without end, each making its own number of full turns before it
 * reverses. Four dials are compared with these numbers, and completing the room shows them and
 * brings the ornaments to rest.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 91: four dials count how often each of four ornaments goes round before it turns back.
class Level91 final : public PartingDoorsLevel {
public:
    Level91() : PartingDoorsLevel(91) {}

    void initialize() override {
        addScene();
        addOrnament("item1_91", {28, 110}, 3);
        addOrnament("item2_91", {275, 110}, 1);
        addOrnament("item3_91", {49, 215}, 7);
        addOrnament("item4_91", {263, 215}, 5);
        for (const Point at : {Point{44, 305}, {107, 291}, {171, 286}, {256, 286}})
            _tfs.push_back(addDial({at.x, at.y, 28, 28}, 25, 0xFFFFFF));
        onCombination(_tfs, Sound::btnClick, 300ms);
        ALevel::initialize();
    }

private:
    // All spin at one turn a second.
    void addOrnament(const std::string& name, Point corner, int turns) {
        _items.push_back(addPivoted(name, corner));
        // The time in seconds equals the turns: the third ornament goes round seven times in seven
        // seconds, then seven times back.
        tween(_items.back(), turns,
              {.rotation = 2 * PI * turns, .ease = Ease::linear, .repeat = FOREVER, .yoyo = true});
    }

    void cuickComplete() override {
        removeTouchListeners(_tfs);
        _tfs.showSolution();
        // These tweens never end by themselves and would overwrite the rotation set below.
        killTweens(_items);
        for (Image* item : _items)
            item->setRotation(0);
    }

    std::vector<Image*> _items;
    // In the order of the dials, from left to right. The last two are swapped against the
    // addOrnament calls, which have 7 before 5.
    Combination<DigitDial> _tfs{3, 1, 5, 7};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<91>() {
    return std::make_unique<Level91>();
}

}  // namespace quarnith
