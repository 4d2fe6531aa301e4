/*
 * Supplies the hint text for each room and keeps the player's coins in the store under a single
 * key. Balances are read leniently, so that damaged data counts as an empty purse, and they are
 * limited to the 32-bit range on reading and on writing. A change of balance is flushed at once.
 */
#include "shell/services/Configurations.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quarnith::Configurations {
namespace {

constexpr const char* USERS_COINS = "usersCoins";

// Order is meaning here: the entry at index 0 belongs to room 1, so inserting or removing a line
// shifts the hints of all later rooms.
constexpr const char* FIRST_CHAPTER_HINTS[] = {
    "Look above the door",
    "The walls have something to hide",
    "Wings come in pairs",
    "Something belongs in the empty place",
    "Shake things up",
    "Hold on, and feel the vibrations",
    "Find your balance",
    "Everything has its match",
    "These walls could use some graffiti",
    "Whack that spider",  // 10
    "Even heavy carpets can fly",
    "Fill each void with its own",
    "Slice and dice",
    "Round them up",
    "Step aside, please",
    "Read along the mirrored N",
    "Follow the triangles",
    "The buttons are shaded for a reason",
    "At least two stand in the upper row",
    "Follow the path",  // 20
    "Count as the ancient Egyptians did",
    "The order is shown above the door",
    "Touch them in order",
    "Shoe them away, then cut to the chase",
    "Red against yellow: who has how many?",
    "Switch some on and some off",
    "Slide, then match",
    "All the lights on at the same time",
    "Build something, step by step",
    "Dust off a shoulder, then fill the gap",  // 30
    "Follow the leader",
    "It is the inner shapes that count",
    "Pry them loose and place them up high",
    "Keep ringing the doorbell",
    "Get your head on straight",
    "The statues on the walls know the way",
    "Look where they look, in order",
    "Rotate until each one faces you",
    "What the wall says, tell the pots",
    "Remember where the numbers lie",  // 40
};

// Fills every slot, because a value-initialized array of pointers holds nulls. Indexes 0 to 39 get
// the texts above, and 40 to 99 get an empty string that callers can read without a null check.
constexpr std::array<const char*, ROOM_COUNT> allHints() {
    std::array<const char*, ROOM_COUNT> hints{};
    for (std::size_t i = 0; i < hints.size(); ++i)
        hints[i] = i < std::size(FIRST_CHAPTER_HINTS) ? FIRST_CHAPTER_HINTS[i] : "";
    return hints;
}

// Clamping has to come before the cast, since converting an out-of-range double to an integer is
// undefined. Fractions are cut off: 12.7 becomes 12.
std::int32_t withinPurse(double coins) {
    return static_cast<std::int32_t>(std::clamp<double>(coins, INT32_MIN, INT32_MAX));
}

}  // namespace

const std::array<const char*, ROOM_COUNT> LEVEL_HINTS = allHints();

std::int32_t getUserCoins(const Store& store) {
    const auto coins = store.values().find(USERS_COINS);
    // A missing key or a value that is not a number gives 0. Reading as double accepts integers
    // and fractions alike.
    return coins != store.values().end() && coins->is_number() ? withinPurse(coins->get<double>())
                                                               : 0;
}

void addUserCoins(Store& store, std::int32_t coins) {
    // The sum is made in double, where it cannot overflow: 2147483600 plus 100 is stored as
    // 2147483647. Nothing here stops a payment from going below zero, so callers compare the
    // balance with the price first.
    store.values()[USERS_COINS] = withinPurse(static_cast<double>(getUserCoins(store)) + coins);
    store.flush();
}

}  // namespace quarnith::Configurations
