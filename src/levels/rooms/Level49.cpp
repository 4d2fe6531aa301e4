#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// By digit.
constexpr Point KEYS[] = {{148, 225}, {110, 108}, {148, 108}, {183, 108}, {110, 147},
                          {148, 147}, {183, 147}, {110, 189}, {148, 189}, {183, 189}};

// Room 49: the keypad's code shows on the walls while the phone is upside down.
class Level49 final : public PartingDoorsLevel {
public:
    Level49() : PartingDoorsLevel(49) {}

    void initialize() override {
        addScene();
        for (Point key : KEYS)
            _btns.push_back(addTouchSquare({key.x, key.y, 29, 29}));
        _items = {addHidden("item1_49", {18, 72}), addHidden("item2_49", {246, 72})};
        onCode(_btns, _clicks, 200ms);
        setAccelerometerListener([this](const Acceleration& reading) {
            for (Image* item : _items)
                item->visible = reading.y < -0.9;
        });
        ALevel::initialize();
    }

private:
    void cuickComplete() override {
        putAway(_btns);
        removeAccelerometerListener();
        show(_items);
    }

    std::vector<Quad*> _btns;
    std::array<Image*, 2> _items{};  // the two halves of the clue
    CodeWindow _clicks{1, 4, 1, 1};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<49>() {
    return std::make_unique<Level49>();
}

}  // namespace quarnith
