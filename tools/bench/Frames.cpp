// What a frame costs in each room and on each screen, without a window.

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "hosts/headless/HeadlessGame.h"

namespace quarnith {
namespace {

const HeadlessOptions RETURNING_PLAYER{
    .storeText = R"({"InstructionsShowed": true, "storyShowed": true})", .released = ROOM_COUNT};

void tap(HeadlessGame& game, Point at) {
    game.main().touch(0, TouchPhase::began, at);
    game.main().touch(0, TouchPhase::ended, at);
    game.tick(60);
}

void measureFrames(benchmark::State& state, HeadlessGame& game) {
    Main& main = game.main();
    main.render();  // each of the two lists grows to its size once
    main.render();
    double drawn = 0, allocating = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount();
        main.tick();
        drawn += main.render();
        allocating += allocationCount() != before;
    }
    state.counters["framesDrawn"] = drawn;
    state.counters["framesAllocating"] = allocating;
    state.counters["drawCalls"] = static_cast<double>(main.drawList().batches.size());
}

void home(benchmark::State& state) {
    HeadlessGame game(RETURNING_PLAYER);
    measureFrames(state, game);
}

void roomSelect(benchmark::State& state) {
    HeadlessGame game(RETURNING_PLAYER);
    tap(game, {160, 255});
    measureFrames(state, game);
}

void room(benchmark::State& state) {
    HeadlessGame game(RETURNING_PLAYER);
    game.openRoom(static_cast<int>(state.range()));
    game.tick(60);
    measureFrames(state, game);

    tap(game, {287, 22});  // the hint button: a popup over the room is its most costly frame
    game.main().render();
    state.counters["drawCalls"] = static_cast<double>(game.main().drawList().batches.size());
}

// A selected item glows, which draws it thirteen times.
void roomInPlay(benchmark::State& state) {
    HeadlessGame game(RETURNING_PLAYER);
    game.openRoom(4);
    game.tick(60);
    tap(game, {290, 218});
    tap(game, {34, 401});
    measureFrames(state, game);
}

constexpr int FRAMES = 60 * TICKS_PER_SECOND;
BENCHMARK(home)->Iterations(FRAMES);
BENCHMARK(roomSelect)->Iterations(FRAMES);
BENCHMARK(roomInPlay)->Iterations(FRAMES);
BENCHMARK(room)->DenseRange(1, ROOM_COUNT)->Iterations(FRAMES);

}  // namespace
}  // namespace quarnith

BENCHMARK_MAIN();
