#pragma once

#include <memory>

namespace quarnith {

class ALevel;

// Each room's file defines this for its own number, and so needs no header.
template <int levelNr>
std::unique_ptr<ALevel> makeLevel();

using LevelMaker = std::unique_ptr<ALevel> (*)();

// Null for a number without a room.
LevelMaker findLevel(int levelNr);

}  // namespace quarnith
