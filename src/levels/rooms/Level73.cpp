/*
 * Plays a sliding puzzle with six tokens and one empty spot. _items is the board and the pictures
 * follow it: a touch swaps the token with EMPTY on the board at once, then a tween brings the
 * picture after it. Once the slide has had its time, the board is compared with SOLUTION.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr int TOKEN_COUNT = 6;
constexpr int CENTER = 6;
constexpr int EMPTY = 0;

// Clockwise from the bottom, and then the centre.
constexpr Point POSITIONS[] = {{131, 225}, {43, 167},  {43, 77},  {131, 20},
                               {220, 77},  {220, 167}, {131, 120}};

// The number of the token on each spot.
using Board = std::array<int, TOKEN_COUNT + 1>;
constexpr Board SOLUTION{6, 2, 3, 5, 4, 1, EMPTY};

// The ring is open between its last spot and its first.
bool areLinked(int spot, int other) {
    // On the ring only neighbours differ by 1. Spots 0 and 5 differ by 5, so a token gets from one
    // to the other through the centre or the long way round.
    return spot == CENTER || other == CENTER || std::abs(spot - other) == 1;
}

// Room 73: six shuffled tokens slide along a track, each to the tag with its sign.
class Level73 final : public PartingDoorsLevel {
public:
    Level73() : PartingDoorsLevel(73, DoorSound::onSolving) {}

    void initialize() override {
        addScene();
        _path = addImage("path73", {71, 43});
        // The draw stops at spot 5, so the centre stays EMPTY at the start. Swapping keeps each
        // number on the board exactly once.
        for (int spot = 0; spot < TOKEN_COUNT; ++spot)
            std::swap(_items[spot], _items[random().integer(0, TOKEN_COUNT - 1)]);
        for (int token = 1; token <= TOKEN_COUNT; ++token) {
            _tokens.push_back(addImage(numbered("item", token), POSITIONS[spotOf(token)]));
            listenTo(token);
        }
        ALevel::initialize();
    }

private:
    // The search cannot run off the end, because the board holds every number from 0 to 6.
    int spotOf(int token) const {
        return static_cast<int>(std::find(_items.begin(), _items.end(), token) - _items.begin());
    }

    void listenTo(int token) {
        // A slide may end after cuickComplete() has removed the listeners; without this test it
        // would put one back.
        if (!_finished)
            onTouchBegan(_tokens[token - 1], [this, token] { onItemTouched(token); });
    }

    void onItemTouched(int token) {
        play(Sound::itemUsed);
        const int from = spotOf(token);
        const int to = spotOf(EMPTY);
        if (areLinked(from, to)) {
            std::swap(_items[from], _items[to]);
            services().trace("to spot " + std::to_string(to) + " at " +
                             listOf(std::array{POSITIONS[to].x, POSITIONS[to].y}));
            // The token is deaf while it slides, and listenTo() wakes it on arrival.
            _tokens[token - 1]->removeTouchListener();
            tween(_tokens[token - 1], 0.3,
                  {.position = POSITIONS[to], .onComplete = [this, token] { listenTo(token); }});
        }
        // Waits as long as the slide's 0.3 seconds. It also runs after a touch that moved nothing,
        // which is harmless as the board is unchanged.
        after(300ms, [this] {
            if (!_finished && _items == SOLUTION)
                solve(300ms);
        });
    }

    void cuickComplete() override {
        _finished = true;
        removeTouchListeners(_tokens);
        fadeOut(_tokens, 0.3);
        fadeOut(_path, 0.3);
    }

    Image* _path = nullptr;
    std::vector<Image*> _tokens;
    Board _items{1, 2, 3, 4, 5, 6, EMPTY};
    bool _finished = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<73>() {
    return std::make_unique<Level73>();
}

}  // namespace quarnith
