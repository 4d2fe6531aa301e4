/*
 * A touch advances the dial and the others of its group, and then all seven are compared with the
 * goal. DIALS and _tfs share one order, so an index means the same dial in both.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 59: seven dials in three linked groups count the scarabs, the stars and the mushroom.
class Level59 final : public PartingDoorsLevel {
public:
    Level59() : PartingDoorsLevel(59) {}

    void initialize() override {
        addScene();
        addImage("mushroom59", {45, 239});
        for (const Dial& dial : DIALS)
            _tfs.push_back(addDial({dial.corner.x, dial.corner.y, 25, 25}, 25));
        onTouchBegan(_tfs, [this](int dial) { onTfTouched(dial); });
        ALevel::initialize();
        centerCoinCounter(-7);
    }

private:
    enum class Group { scarab, star, mushroom };

    struct Dial {
        Point corner;
        Group group;
    };

    static constexpr Dial DIALS[] = {
        {{10, 62}, Group::scarab},    {{23, 265}, Group::star},    {{233, 48}, Group::scarab},
        {{285, 50}, Group::mushroom}, {{252, 165}, Group::scarab}, {{238, 216}, Group::mushroom},
        {{280, 226}, Group::star},
    };

    void onTfTouched(int touched) {
        play(Sound::btnClick);
        for (int dial = 0; dial < std::ssize(DIALS); ++dial) {
            if (DIALS[dial].group == DIALS[touched].group)
                _tfs.advance(dial);
        }
        // Tested only when the whole group has moved, as the dials are out of step with each other
        // during the loop.
        if (_tfs.isSolved())
            solve(300ms);
    }

    void cuickComplete() override {
        removeTouchListeners(_tfs);
        _tfs.showSolution();
    }

    // Linked dials move together, so the goal has one digit for each group: 7 for scarab (dials 0,
    // 2, 4), 6 for star (1, 6) and 1 for mushroom (3, 5).
    Combination<DigitDial> _tfs{7, 6, 7, 1, 7, 1, 6};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<59>() {
    return std::make_unique<Level59>();
}

}  // namespace quarnith
