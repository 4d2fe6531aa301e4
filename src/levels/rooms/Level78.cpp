#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 78: twelve swipes, one for each arrow on the doors. A right swipe lights its arrow.
class Level78 final : public PartingDoorsLevel {
public:
    Level78() : PartingDoorsLevel(78, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        for (const double left : {0, 36, 76}) {
            Container* column = add<Container>();
            column->setPosition({110, 113});
            column->clip = Rect{left, 0, 30, 0};
            column->add<Image>(texture("correct78"));
            _correctCnts.push_back(column);
        }
        ALevel::initialize();
        _draggingDoor = addSwipeLayer([this](Direction direction) { onSwiped(direction); });
    }

private:
    struct Step {
        Direction direction;
        double litHeight;  // of its column, once the swipe is made
    };

    // Row by row, three to a row.
    static constexpr std::array<Step, 12> CODE{{{Direction::right, 17},
                                                {Direction::up, 31},
                                                {Direction::right, 17},
                                                {Direction::down, 67},
                                                {Direction::left, 58},
                                                {Direction::right, 55},
                                                {Direction::left, 98},
                                                {Direction::down, 105},
                                                {Direction::up, 105},
                                                {Direction::right, 136},
                                                {Direction::up, 140},
                                                {Direction::right, 136}}};

    void onSwiped(Direction direction) {
        if (direction != CODE[_step].direction) {
            startOver();
            return;
        }
        playRight();
        _correctCnts[_step % _correctCnts.size()]->clip->height = CODE[_step].litHeight;
        if (++_step == CODE.size())
            solve(200ms);
    }

    void startOver() {
        playWrong();
        _step = 0;
        for (Container* column : _correctCnts)
            column->clip->height = 0;
    }

    void cuickComplete() override {
        putAway(_draggingDoor);  // it covers the exit arrow
        hide(_correctCnts);
    }

    std::vector<Container*> _correctCnts;  // each shows one column of the lit arrows
    Quad* _draggingDoor = nullptr;         // the swipe layer
    std::size_t _step = 0;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<78>() {
    return std::make_unique<Level78>();
}

}  // namespace quarnith
