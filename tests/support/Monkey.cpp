/*
 * Drives a game with random touches, readings, cancellations, held loads and back keys, and checks
 * the result as time passes. Each act sends one input and may then run some ticks, after which the
 * drawn vertices are checked. Touch points are mostly aimed at objects remembered from an earlier
 * look at the scene. A separate note, kept in a global, is printed when the process dies.
 */
#include "support/Monkey.h"

#include <gtest/gtest.h>

#include <csignal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quarnith {
namespace {

constexpr double WILD[] = {NAN, INFINITY, -INFINITY, 1e308, -1e308, 1e-320, 4e4, -4e4};

// Global because neither a signal handler nor the sanitizer's callback can be handed an object.
std::string crashNote;

void printCrashNote() {
    std::fputs(crashNote.c_str(), stderr);
}

}  // namespace

void Monkey::act() {
    Main& main = _player.game().main();
    // One draw picks the input: 82% touches, 16.5% readings, 0.5% cancelling all touches, 0.8%
    // holding or releasing loads, 0.2% the back key.
    const double choice = _random.real();
    if (choice < 0.82)
        touch();
    else if (choice < 0.985)
        main.accelerometerReading({anyReading(), anyReading(), anyReading()});
    else if (choice < 0.99)
        main.cancelTouches();
    else if (choice < 0.998)
        _player.platform().holdLoads(chance(0.2));
    else
        main.backKeyReleased();

    // In the other 40% of cases no tick runs, so several inputs can fall between the same two
    // ticks.
    if (chance(0.6))
        passTime(_random.integer(1, chance(0.1) ? 50 : 4));
}

void Monkey::touch() {
    Main& main = _player.game().main();
    const int finger = chance(0.6) ? 0 : _random.integer(1, 4);
    // `_down` is neither asked nor changed here, so a finger can begin twice or end without having
    // begun.
    if (chance(0.02)) {
        main.touch(finger, static_cast<TouchPhase>(_random.integer(0, 2)), somewhere());
    } else if (!_down[finger]) {
        _down[finger] = true;
        main.touch(finger, TouchPhase::began, _places[finger] = somewhere());
    } else if (chance(0.3)) {
        main.touch(finger, TouchPhase::moved, _places[finger] = somewhere());
    } else {
        _down[finger] = false;
        if (chance(0.05))
            main.cancelTouch(finger);
        else
            main.touch(finger, TouchPhase::ended, _places[finger]);
    }
}

// Mostly on something that is on the screen; the home square only now and then, or no visit to a
// room would last.
Point Monkey::somewhere() {
    if (chance(0.01))
        return {WILD[_random.integer(0, std::size(WILD) - 1)], anyReading()};
    // The list is renewed only now and then, so some touches go to objects that have since moved
    // or gone.
    if (_seen.empty() || chance(0.2))
        _seen = _player.scene().objects;
    Rect box{-20, -20, 360, 520};
    if (!_seen.empty() && chance(0.85))
        box = _seen[_random.integer(0, _seen.size() - 1)].bounds;
    const Point point{box.x + _random.real() * box.width, box.y + _random.real() * box.height};
    // A point in the bottom right corner is drawn again 19 times out of 20.
    return point.x > 253 && point.y > 375 && chance(0.95) ? somewhere() : point;
}

double Monkey::anyReading() {
    return chance(0.05) ? WILD[_random.integer(0, std::size(WILD) - 1)] : _random.real() * 3 - 1.5;
}

void Monkey::passTime(int ticks) {
    Main& main = _player.game().main();
    for (int i = 0; i < ticks; ++i) {
        // Taken before the tick, so that comparing it afterwards shows whether this very tick
        // changed the state.
        const Watch<DisplayObject> before = main.state()->watch();
        _player.game().tick();
        // Only the rating prompts and the how-to-play popup come up together with a state.
        if (before.get() != main.state() && _player.sees("popupBg")) {
            const Scene scene = _player.scene();
            EXPECT_TRUE(scene.state == "empty"
                            ? _player.sees("popupBtnILikeIt")
                            : scene.room == 1 && _player.sees("popupTitleHowToPlay"))
                << "a popup has outlived its state";
        }
    }
    main.render();
    // If any of the four numbers is NaN or infinite, so is their sum, and one test covers them
    // all.
    EXPECT_TRUE(std::ranges::all_of(main.drawList().vertices, [](const Vertex& vertex) {
        return std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v);
    }));
}

CrashNote::CrashNote(const std::string& line) {
    crashNote = line + "\n";
    std::signal(SIGABRT, [](int) { printCrashNote(); });
#ifdef __SANITIZE_ADDRESS__
    // By default a sanitizer ends the process without raising SIGABRT, so the signal handler alone
    // would miss its reports.
    __sanitizer_set_death_callback(printCrashNote);
#endif
}

CrashNote::~CrashNote() {
    // The handlers stay installed, but with an empty note they print nothing.
    crashNote.clear();
}

}  // namespace quarnith
