#pragma once

#include <gmock/gmock.h>

#include <map>

#include "support/Player.h"

namespace quarnith {

using testing::ElementsAre;
using testing::IsEmpty;

// Solves a room from its start, and stops with the input that solves it. It holds no expectations:
// the tests of every room also break it off at any input.
using Walkthrough = void (*)(Player& player);

inline std::map<int, Walkthrough>& walkthroughs() {
    static std::map<int, Walkthrough> byRoom;
    return byRoom;
}

// The parameters and the names of a suite that runs once for each room.
inline auto everyRoom() {
    return testing::Range(1, ROOM_COUNT + 1);
}

inline std::string roomName(const testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

#define WALKTHROUGH(room)                                                                   \
    static void walkthrough##room(Player& player);                                          \
    static const bool known##room = walkthroughs().emplace(room, walkthrough##room).second; \
    static void walkthrough##room(Player& player)

}  // namespace quarnith
