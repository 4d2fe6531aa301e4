/*
 * Runs the desktop game with a random seed; a standard exception ends it with a message and status
 * 1.
 */
#include <cstdio>
#include <random>

#include "hosts/desktop/Loop.h"
#include "shell/Main.h"

int main() try {
    quarnith::DesktopPlatform platform;
    quarnith::Main game(platform, {.seed = std::random_device()()});
    quarnith::Loop(platform, game).run();
} catch (const std::exception& error) {
    std::fprintf(stderr, "quarnith: %s\n", error.what());
    return 1;
}
