#pragma once

#include "support/Player.h"

namespace quarnith {

// Does whatever hands and a faulty device could do, in any order, and checks what it then sees.
class Monkey {
public:
    Monkey(Player& player, Random& random) : _player(player), _random(random) {}

    // One input, and perhaps some time after it.
    void act();

private:
    bool chance(double probability) { return _random.real() < probability; }
    Point somewhere();
    double anyReading();
    void touch();
    void passTime(int ticks);

    Player& _player;
    Random& _random;
    std::array<bool, 5> _down{};
    std::array<Point, 5> _places{};
    std::vector<SceneObject> _seen;
};

// While it lives, a failed assertion or a sanitizer's report ends with this line.
class CrashNote {
public:
    explicit CrashNote(const std::string& line);
    ~CrashNote();
};

}  // namespace quarnith
