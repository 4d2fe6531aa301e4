// The rooms that want a sensor or several fingers can be solved with a keyboard and a mouse.

#include "hosts/common/StandIns.h"

#include "support/Walkthrough.h"

namespace quarnith {
namespace {

using Key = StandIns::Key;

// Each test plays its room up to the input that solves it, and then calls `leave`.
class AtTheKeyboard : public testing::Test {
protected:
    Player& enter(int room, unsigned seed = 1) { return _player.emplace(room, seed); }

    // Time passes for the keys as it does for the game.
    void wait(Milliseconds time) {
        for (int i = 0; i < ticksIn(time); ++i)
            tick();
    }

    void hold(Key key, Milliseconds time) {
        standIns.setKey(key, true);
        wait(time);
        standIns.setKey(key, false);
    }

    // Holds the key while there is far to go, then taps it, looking again after each tap.
    void steer(Key key, const std::function<double()>& distanceLeft) {
        standIns.setKey(key, true);
        for (int i = 0; i < ticksIn(5s) && distanceLeft() > 25; ++i)
            tick();
        standIns.setKey(key, false);
        wait(200ms);
        for (int taps = 0; taps < 20 && distanceLeft() > 1; ++taps) {
            hold(key, 100ms);
            wait(200ms);
        }
    }

    // Shift-clicks each place in turn, aiming only when its turn comes.
    void markFingers(int count, const std::function<Point(int)>& place) {
        standIns.setKey(Key::fingers, true);
        for (int finger = 0; finger < count; ++finger) {
            wait(1s);
            standIns.markFinger(place(finger));
        }
        wait(300ms);
        standIns.setKey(Key::fingers, false);
        wait(500ms);
    }

    void leave() {
        _player->leave();
        EXPECT_EQ(_player->coins(), 100);
    }

    StandIns standIns{
        {.touch = [this](int id, TouchPhase phase, Point at) { touch(id, phase, at); },
         .reading = [this](const Acceleration& g) { _player->accel(g.x, g.y, g.z); }}};

private:
    void tick() {
        standIns.tick();
        _player->tick();
    }

    void touch(int id, TouchPhase phase, Point at) {
        if (phase == TouchPhase::began)
            _player->down(at, id);
        else
            _player->up(id);
    }

    std::optional<Player> _player;
};

TEST_F(AtTheKeyboard, Level5TakesOnePressOfSpace) {
    Player& player = enter(5);
    hold(Key::shake, 50ms);
    wait(500ms);
    player.tap({159, 255});
    leave();
}

TEST_F(AtTheKeyboard, Level7IsSteeredWithTheArrowKeys) {
    Player& player = enter(7);
    const auto orb = [&](int nth) { return player.find("ball7", nth).bounds; };
    steer(Key::left, [&] { return orb(0).x - orb(1).x; });
    steer(Key::up, [&] { return orb(1).y - orb(0).y; });
    wait(3s);
    leave();
}

TEST_F(AtTheKeyboard, Level18IsClearedWithSpace) {
    Player& player = enter(18);
    hold(Key::shake, 50ms);
    wait(1s);
    const int taps[]{2, 3, 0, 3, 0, 1, 1, 2, 3};
    for (int button = 0; button < 9; ++button)
        player.tap({134.0 + 33 * (button % 3), 179.0 + 42 * (button / 3)}, taps[button]);
    leave();
}

TEST_F(AtTheKeyboard, Level28IsLitWithShiftClicks) {
    Player& player = enter(28);
    markFingers(5, [&](int lamp) { return player.find("item28", lamp).bounds.center(); });
    leave();
}

TEST_F(AtTheKeyboard, Level38IsTurnedWithTheArrowKeys) {
    Player& player = enter(38);
    int skull = 0;
    for (const Key key : {Key::left, Key::right, Key::up, Key::down}) {
        standIns.setKey(key, true);
        wait(700ms);
        player.tap(player.find("item38", skull++).bounds.center());
        standIns.setKey(key, false);
    }
    leave();
}

// The flies crawl on from under the marks. The small ones first is the worst order.
TEST_F(AtTheKeyboard, Level82IsHeldWithShiftClicks) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Player& player = enter(82, seed);
        markFingers(5, [&](int fly) { return player.find("fly82", 4 - fly).bounds.center(); });
        leave();
    }
}

}  // namespace
}  // namespace quarnith
