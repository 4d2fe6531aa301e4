#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// The symbols of each tile, in the order in which they come round. Symbol N shows N things.
constexpr int SYMBOLS[9][4] = {{6, 1, 7, 9}, {5, 1, 2, 3}, {3, 4, 7, 8}, {3, 5, 8, 4}, {4, 1, 5, 8},
                               {9, 6, 4, 1}, {8, 7, 6, 5}, {2, 3, 6, 8}, {4, 6, 9, 3}};

// Room 98: nine tiles are changed until they count from one to nine.
class Level98 final : public PartingDoorsLevel {
public:
    Level98() : PartingDoorsLevel(98) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < 9; ++i) {
            std::vector<std::string> names;
            for (int symbol : SYMBOLS[i])
                names.push_back(numbered("itrm", symbol));
            const int row = i / 3, column = i % 3;
            _items.push_back(addCycle(names, {110.0 + 38 * column, 110.0 + 51 * row}));
            _items.back()->setValue(3);
        }
        onCombination(_items, Sound::btnClick, 300ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
    }

    Combination<PictureCycle> _items{1, 2, 0, 3, 2, 1, 1, 3, 2};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<98>() {
    return std::make_unique<Level98>();
}

}  // namespace quarnith
