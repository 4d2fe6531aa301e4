#pragma once

#include <array>
#include <cstdint>

#include "engine/storage/Store.h"

namespace quarnith {

constexpr int ROOM_COUNT = 100;

// Later rooms are finished but show as locked; raising this number releases them.
constexpr int RELEASED_ROOMS = 40;

namespace Configurations {

constexpr int COINS_PER_LEVEL = 100;
constexpr int HINT_PRICE = 300;
constexpr int SKIP_PRICE = 500;

constexpr const char* APPLICATION_ID = "org.quarnith.game";
constexpr const char* SITE_ADDRESS = "guide/";  // we have no site: the pages ship with the game

// The hint of room n is entry n - 1. The second chapter's are empty.
extern const std::array<const char*, ROOM_COUNT> LEVEL_HINTS;

std::int32_t getUserCoins(const Store& store);

// A negative number pays. Flushes the store, with whatever else has changed in it.
void addUserCoins(Store& store, std::int32_t coins);

}  // namespace Configurations
}  // namespace quarnith
