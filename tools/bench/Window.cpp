// Figures that need the real window, printed as lines of "name value".
//
//     quarnith-bench-window bare    opens a window and draws one textured quad
//     quarnith-bench-window start   starts the game and draws the home screen
//     quarnith-bench-window rooms   goes through every room

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/display/Image.h"
#include "hosts/desktop/DesktopPlatform.h"
#include "shell/Main.h"

namespace quarnith {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads Linux's status file word by word until the resident set size, which is given in kilobytes:
// 204800 prints as 200 megabytes. Where the file does not exist, nothing is printed.
void printMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmRSS:" && status >> kilobytes)
            std::printf("megabytes %f\n", kilobytes / 1024);
    }
}

// The floor to compare the game with. `start` is taken before the window opens, so the time covers
// opening it, uploading a white page of 64 by 64 pixels and showing one frame.
void bare(Clock::time_point start) {
    Window window;
    const std::vector<std::uint8_t> pixels(64 * 64 * 4, 0xFF);
    window.renderer().uploadPage(0, 64, 64, pixels.data());
    const Texture texture{"", 0, {0, 0, 1, 1}, {320, 480}};
    DrawList list;
    Image(texture).render({&list, {0, 0, 320, 480}});
    window.show(list, texture.size);
    std::printf("milliseconds %f\n", millisecondsSince(start));
    printMemory();
}

void draw(DesktopPlatform& platform, Main& game) {
    game.tick();
    if (game.render())
        platform.window().show(game.drawList(), game.stageSize());
}

// As the game's own loop does it, the loading screen included.
void startGame(DesktopPlatform& platform, Main& game) {
    // The body runs at least once, so a frame is drawn even if nothing is loading. The pause is
    // counted from the start of the frame: 5 ms of work in a 16 ms tick would leave 11 ms of
    // sleep. After the last frame there is no pause to spoil the measured time.
    do {
        const Clock::time_point frame = Clock::now();
        platform.deliver();
        draw(platform, game);
        if (game.isLoading())
            std::this_thread::sleep_until(frame + std::chrono::duration<double>(TICK_SECONDS));
    } while (game.isLoading());
}

void rooms(DesktopPlatform& platform, Main& game) {
    double slowest = 0;
    for (int room = 1; room <= ROOM_COUNT; ++room) {
        const Clock::time_point start = Clock::now();
        game.checkLevelAssetsTriggered(room);
        // Polls every 100 microseconds instead of once a tick, so that waiting adds little to the
        // measured load.
        for (game.openLevelTriggered(room); game.isLoading(); platform.deliver())
            std::this_thread::sleep_for(100us);
        // Taken before the draw, so the figure is loading time only, and the slowest room is the
        // one reported.
        slowest = std::max(slowest, millisecondsSince(start));
        draw(platform, game);
        // Memory is printed once, after this room is drawn, though the loop goes on to the last
        // room.
        if (room == RELEASED_ROOMS)
            printMemory();
    }
    std::printf("milliseconds %f\n", slowest);
}

}  // namespace
}  // namespace quarnith

int main(int argc, char** argv) try {
    using namespace quarnith;
    // Comes before any window or platform exists, so that the printed times include creating them.
    const Clock::time_point start = Clock::now();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "bare") {
        // Returns before the platform and the game are built, which keeps their cost out of the
        // bare figures.
        bare(start);
        return 0;
    }
    DesktopPlatform platform;
    Main game(platform, {.releasedRooms = ROOM_COUNT});
    startGame(platform, game);
    // Any mode other than "bare" and "rooms", or none at all, prints the starting time.
    if (mode == "rooms")
        rooms(platform, game);
    else
        std::printf("milliseconds %f\n", millisecondsSince(start));
} catch (const std::exception& error) {
    std::fprintf(stderr, "quarnith-bench-window: %s\n", error.what());
    return 1;
}
