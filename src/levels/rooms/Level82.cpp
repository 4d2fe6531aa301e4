/*
 * Each tick moves every fly a little along its heading, and a counter shared by all of them
 * decides when one may turn. Touches work apart from that: each release is stamped with its time,
 * and the room is solved when all five stamps are recent enough. Any new press wipes the stamps,
 * which is what forces the flies to be held at the same time.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Headings count eighths of a turn, clockwise from the right.
constexpr int HEADINGS = 8;
constexpr double TURN = 2 * PI / HEADINGS;

// How far a fly crawls in a tick, by heading.
constexpr double STRAIGHT = 0.2 / 3;
// On a slant both axes move by 0.05, about 0.071 in all, which is close to the straight 0.067.
constexpr double SLANT = 0.15 / 3;
constexpr std::array<Point, HEADINGS> CRAWL{{{STRAIGHT, 0},
                                             {SLANT, SLANT},
                                             {0, STRAIGHT},
                                             {-SLANT, SLANT},
                                             {-STRAIGHT, 0},
                                             {-SLANT, -SLANT},
                                             {0, -STRAIGHT},
                                             {SLANT, -SLANT}}};

// Counted over all flies. It is no multiple of their number, so the chance goes round.
constexpr int STEPS_BETWEEN_TURNS = 67;
constexpr Milliseconds TOGETHER = 300ms;

// Room 82: five crawling flies have to be held at once, and let go together.
class Level82 final : public PartingDoorsLevel {
public:
    Level82() : PartingDoorsLevel(82, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        // _releaseTimes has five places for these five flies. With fewer flies a place would stay
        // empty and the room could not be solved; a sixth would index past the end.
        addFly({56, 269}, 1, 7);
        addFly({198, 269}, 0.85, 5);
        addFly({237, 208}, 0.7, 4);
        addFly({248, 89}, 0.7, 3);
        addFly({52, 101}, 0.7, 1);
        onTouch(_flies, [this](int index, const Touch& touch) { onFlyTouched(index, touch); });
        ALevel::initialize();
    }

    void update(double) override {
        // Keeps the flies still while they fade out.
        if (_finished)
            return;
        for (std::size_t i = 0; i < _flies.size(); ++i) {
            // As 67 leaves 2 when divided by 5, the chance moves on by two flies each time: 1, 3,
            // 0, 2, 4 and round again.
            _step = (_step + 1) % STEPS_BETWEEN_TURNS;
            if (_step == 0 && random().real() > 0.3)
                turnFly(i, random().real() > 0.5 ? 1 : -1);
            _flies[i]->setPosition(_flies[i]->position() + CRAWL[_rotations[i]]);
        }
    }

private:
    void addFly(Point corner, double scale, int heading) {
        Image* fly = addPivoted("fly82", {});
        fly->setScale(scale);
        fly->setCorner(corner);
        fly->setRotation(heading * TURN);
        _flies.push_back(fly);
        _rotations.push_back(heading);
    }

    void turnFly(std::size_t index, int side) {
        // Adding HEADINGS keeps the index from going negative: from 0 with side -1 it gives 7,
        // where a bare remainder would give -1.
        _rotations[index] = (_rotations[index] + side + HEADINGS) % HEADINGS;
        // The picture turns by an eighth from where it is. Turning it to the new heading's angle
        // would spin it nearly all the way back between 7 and 0.
        tween(_flies[index], 0.3, {.rotation = _flies[index]->rotation() + side * TURN});
    }

    void onFlyTouched(int index, const Touch& touch) {
        if (touch.began()) {
            // A release counts only if no press came after it. Five stamps therefore mean that all
            // five flies were down at the last press.
            _releaseTimes = {};
            services().vibrate(200ms);
        } else if (touch.lifted()) {
            _releaseTimes[index] = now();
            if (wereReleasedTogether())
                solve(300ms);
        }
    }

    // An empty stamp fails. Releases at 0, 50, 100, 200 and 290 ms pass on the last one; had that
    // come at 300 ms, the first would be too old, as the limit itself is excluded.
    bool wereReleasedTogether() const {
        return std::all_of(_releaseTimes.begin(), _releaseTimes.end(),
                           [this](const auto& time) { return time && now() - *time < TOGETHER; });
    }

    void cuickComplete() override {
        _finished = true;
        removeTouchListeners(_flies);
        fadeOut(_flies, 0.3);
    }

    std::vector<Image*> _flies;
    std::vector<int> _rotations;                                 // their headings
    std::array<std::optional<Milliseconds>, 5> _releaseTimes{};  // since the last press
    int _step = 0;
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<82>() {
    return std::make_unique<Level82>();
}

}  // namespace quarnith
