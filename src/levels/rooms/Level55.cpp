#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 55: seven of twelve studs are pressed in the order of the trail on the stela.
class Level55 final : public PartingDoorsLevel {
public:
    Level55() : PartingDoorsLevel(55) {}

    void initialize() override {
        addScene();
        for (double y : {101, 141, 180, 219}) {
            for (double x : {103, 142, 181})
                _btns.push_back(addTouchSquare({x, y, 36, 36}));
        }
        onCode(_btns, _clicks, 200ms, FROM_ONE);
        ALevel::initialize();
    }

private:
    void cuickComplete() override { putAway(_btns); }

    std::vector<Quad*> _btns;
    CodeWindow _clicks{1, 7, 12, 9, 3, 2, 8};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<55>() {
    return std::make_unique<Level55>();
}

}  // namespace quarnith
