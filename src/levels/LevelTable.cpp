/*
 * Turns a room number known at run time into a call of that room's makeLevel specialization,
 * through a table built at compile time.
 */
#include "levels/LevelTable.h"

#include <array>
#include <utility>

#include "levels/ALevel.h"
#include "shell/services/Configurations.h"

namespace quarnith {
namespace {

using LevelMaker = std::unique_ptr<ALevel> (*)();

template <int... index>
constexpr std::array<LevelMaker, ROOM_COUNT> tableOf(std::integer_sequence<int, index...>) {
    // Entry 0 is makeLevel<1>, hence the minus one in the lookup.
    return {&makeLevel<index + 1>...};
}

constexpr auto _levels = tableOf(std::make_integer_sequence<int, ROOM_COUNT>());

}  // namespace

std::unique_ptr<ALevel> makeLevel(int levelNr) {
    return _levels[levelNr - 1]();
}

}  // namespace quarnith
