#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Words.h"
#include "hosts/headless/HeadlessGame.h"

namespace quarnith {

// Plays the game by lines of text; README.md in this folder lists the commands.
class Driver {
public:
    explicit Driver(const HeadlessGame::Options& options)
        : _game(options), _released(options.released) {}

    // One line of JSON. A bad line changes nothing; only a damaged package throws.
    std::string answer(std::string_view line);

private:
    using Json = nlohmann::ordered_json;

    Json run(Words words);
    void room(Words words);
    void tick(Words words);
    void touch(TouchPhase phase, Words words);
    void tap(Words words);
    void accel(Words words);
    void back(Words words);
    void shot(Words words);
    Json hit(Words words);
    Json scene(Words words);

    HeadlessGame _game;
    int _released;
};

}  // namespace quarnith
