/*
 * Places five picture cycles in a row and makes their colours the combination.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// The order must match the picture list in initialize(), since a stone's value is compared with
// these numbers.
enum Colour { white, yellow, orange, red, purple, green, COLOURS };

// Room 75: five stones take the colours of the five numbered paintings.
class Level75 final : public PartingDoorsLevel {
public:
    Level75() : PartingDoorsLevel(75) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < 5; ++i) {
            _items.push_back(
                addCycle({"white75", "yellow75", "orange75", "red75", "purple75", "green75"},
                         {39.0 + 50 * i, 300}));
        }
        // Gives the colour one step back. Adding COLOURS - 1 instead of subtracting 1 avoids a
        // negative remainder: white, 0, gives 5 % 6 = 5, green.
        const auto colourBefore = [this](int stone) {
            return "colour " + std::to_string((_items[stone]->value() + COLOURS - 1) % COLOURS);
        };
        onCombination(_items, SILENT, 200ms, colourBefore);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { removeTouchListeners(_items); }

    Combination<PictureCycle> _items{purple, orange, green, red, yellow};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<75>() {
    return std::make_unique<Level75>();
}

}  // namespace quarnith
