/*
 * Touching a creature fades it in or out, and _lit keeps the state it is heading for. After each
 * touch the whole of _lit is compared with SOLUTION, so a wrongly lit creature blocks the door as
 * much as a missing one does.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 19: of seven creatures, the four whose heads are shown have to be lit.
class Level19 final : public SlidingDoorLevel {
public:
    Level19() : SlidingDoorLevel(19) {}

    void initialize() override {
        addScene({});
        _hint = addImage("hint19", {37, 74});
        // The pictures are numbered from 1 and the indices from 0. The creatures wanted in
        // SOLUTION, at indices 0, 1, 3 and 5, are therefore item19_1, item19_2, item19_4 and
        // item19_6.
        for (std::size_t i = 0; i < PLACES.size(); ++i)
            _items.push_back(addTransparent("item19_" + std::to_string(i + 1), PLACES[i]));
        onTouchBegan(_items, [this](int index) { onItemTouched(index); });
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 7> PLACES{{{117.75, 125.4},
                                                  {64, 141.3},
                                                  {169.25, 120.3},
                                                  {160.25, 186},
                                                  {108.3, 183},
                                                  {207.3, 121.8},
                                                  {206, 184}}};
    static constexpr std::array<bool, 7> SOLUTION{true, true, false, true, false, true, false};

    void onItemTouched(int index) {
        play(Sound::itemUsed);
        // Only a fully transparent creature gets lit. One touched halfway through a fade, in
        // either direction, has an alpha above 0 and so goes dark.
        _lit[index] = _items[index]->alpha() == 0;
        tween(_items[index], 0.35, {.alpha = _lit[index] ? 1 : 0, .ease = Ease::linear});
        if (_lit == SOLUTION)
            solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_hint, 0.3);
        fadeOut(_items, 0.3);
    }

    Image* _hint = nullptr;  // the heads, and the hanging with the unlit creatures
    std::vector<Image*> _items;
    std::array<bool, 7> _lit{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<19>() {
    return std::make_unique<Level19>();
}

}  // namespace quarnith
