#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 43: a keypad on the doors asks how many stars, jars, birds and cats the room holds.
class Level43 final : public PartingDoorsLevel {
public:
    Level43() : PartingDoorsLevel(43) {}

    void initialize() override {
        addScene();
        _btns.push_back(addTouchSquare({107, 224, 109, 35}));
        for (const double y : {107, 145, 186}) {
            for (const double x : {107, 145, 183})
                _btns.push_back(addTouchSquare({x, y, 33, 32}));
        }
        onCode(_btns, _clicks, 200ms);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { putAway(_btns); }

    std::vector<Quad*> _btns;  // by digit
    CodeWindow _clicks{7, 5, 4, 3};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<43>() {
    return std::make_unique<Level43>();
}

}  // namespace quarnith
