#include "levels/LevelTable.h"

#include <array>

#include "levels/ALevel.h"
#include "shell/services/Configurations.h"

namespace quarnith {
namespace {

template <int... levelNrs>
constexpr std::array<LevelMaker, ROOM_COUNT> tableOf() {
    std::array<LevelMaker, ROOM_COUNT> table{};
    ((table[levelNrs - 1] = &makeLevel<levelNrs>), ...);
    return table;
}

constexpr auto _levels = tableOf<
#include "RoomNumbers.inc"
    >();

}  // namespace

LevelMaker findLevel(int levelNr) {
    return levelNr >= 1 && levelNr <= ROOM_COUNT ? _levels[levelNr - 1] : nullptr;
}

}  // namespace quarnith
