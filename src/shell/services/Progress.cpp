/*
 * Keeps what the player has unlocked, completed, skipped and bought as a JSON list in the store,
 * with room n at index n - 1. Reading tolerates missing or malformed data, while record creates or
 * repairs an entry for writing. The public changes refresh the store, edit the records in memory
 * and then flush once, through addUserCoins whenever coins are involved.
 */
#include "shell/services/Progress.h"

#include <nlohmann/json.hpp>

#include "shell/services/Configurations.h"

namespace quarnith {
namespace {

using Json = nlohmann::json;
using namespace Configurations;

constexpr const char* LEVEL_INFOS = "levelInfos";

Json newRecord() {
    Json record = Json::object();
    record["unlocked"] = true;
    return record;
}

bool isSet(const Json& record, const char* flag) {
    // Testing the type before get matters, because the JSON library throws on a mismatch. A flag
    // of the wrong type counts as false.
    const auto value = record.find(flag);
    return value != record.end() && value->is_boolean() && value->get<bool>();
}

}  // namespace

bool Progress::hasRecords() const {
    const auto records = _store.values().find(LEVEL_INFOS);
    return records != _store.values().end() && records->is_array();
}

LevelInfo Progress::levelInfo(int levelNr) const {
    LevelInfo info;
    // Rooms beyond the end of the list keep the default of all false. levelNr must be at least 1,
    // as the lower end is not checked.
    if (hasRecords() && static_cast<int>(_store.values()[LEVEL_INFOS].size()) >= levelNr) {
        const Json& record = _store.values()[LEVEL_INFOS][levelNr - 1];
        info = {isSet(record, "unlocked"), isSet(record, "completed"), isSet(record, "skipped"),
                isSet(record, "hintBought")};
    }
    // No door unlocks room 1, so a store that lost its record would lock the player out for good.
    info.unlocked = info.unlocked || levelNr == 1;
    return info;
}

// Creates what is missing; a record or a list of the wrong type counts as missing.
Json& Progress::record(int levelNr) {
    if (!hasRecords())
        (_store.values()[LEVEL_INFOS] = Json::array()).push_back(newRecord());
    // Indexing past the end pads the list with nulls: asking for room 5 when one record exists
    // leaves 2 to 4 null, which read as locked. Growth can also move the elements, so a returned
    // reference must not be kept across another call.
    Json& record = _store.values()[LEVEL_INFOS][levelNr - 1];
    // The new record is already unlocked, so merely asking for a missing room here opens it.
    if (!record.is_object())
        record = newRecord();
    return record;
}

void Progress::createRecords() {
    _store.refresh();
    if (hasRecords())
        return;
    record(1);
    _store.flush();
}

void Progress::complete(int levelNr) {
    _store.refresh();
    // Must be read before completed is set below. A skipped room is already marked completed, so
    // finishing it later earns no coins.
    const bool rewardDue = !levelInfo(levelNr).completed;
    record(levelNr + 1)["unlocked"] = true;
    record(levelNr)["completed"] = true;
    if (rewardDue)
        addUserCoins(_store, COINS_PER_LEVEL);
    else
        _store.flush();
}

bool Progress::buySkip(int levelNr) {
    _store.refresh();
    // Exactly 500 coins are enough.
    if (getUserCoins(_store) < SKIP_PRICE)
        return false;
    record(levelNr)["completed"] = true;
    record(levelNr)["skipped"] = true;
    record(levelNr + 1)["unlocked"] = true;
    // Paying comes last because it also flushes, which writes the records above together with the
    // new balance.
    addUserCoins(_store, -SKIP_PRICE);
    return true;
}

bool Progress::buyHint(int levelNr) {
    _store.refresh();
    if (getUserCoins(_store) < HINT_PRICE)
        return false;
    record(levelNr)["hintBought"] = true;
    addUserCoins(_store, -HINT_PRICE);
    return true;
}

}  // namespace quarnith
