#pragma once

#include <memory>

namespace quarnith {

class ALevel;

// Each room's file defines this for its own number, and so needs no header.
template <int levelNr>
std::unique_ptr<ALevel> makeLevel();

// From 1 to ROOM_COUNT.
std::unique_ptr<ALevel> makeLevel(int levelNr);

}  // namespace quarnith
