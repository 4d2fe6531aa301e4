// The rooms that want a sensor or several fingers can be solved with a keyboard and a mouse.

#include "hosts/common/StandIns.h"

#include "support/Walkthrough.h"

namespace quarnith {
namespace {

using Key = StandIns::Key;

// Each test plays its room up to the input that solves it, and then calls `leave`.
class AtTheKeyboard : public testing::Test {
protected:
    Player& enter(int room) { return _player.emplace(room); }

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

}  // namespace
}  // namespace quarnith
