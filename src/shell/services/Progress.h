#pragma once

#include "engine/storage/Store.h"

namespace quarnith {

// The store's flags.
constexpr const char* MUTE_SOUNDS = "muteSounds";
constexpr const char* STORY_SHOWED = "storyShowed";
constexpr const char* INSTRUCTIONS_SHOWED = "InstructionsShowed";

struct LevelInfo {
    bool unlocked = false;
    bool completed = false;
    bool skipped = false;
    bool hintBought = false;
};

// The rooms' records in the store. A record and the coins that go with it reach the device in one
// flush, so that no stop can take coins and give nothing, or the reverse.
class Progress {
public:
    explicit Progress(Store& store) : _store(store) {}

    LevelInfo levelInfo(int levelNr) const;

    // Stores the records of a fresh install, when there are none.
    void createRecords();

    // Unlocks the next room; the first completion is rewarded.
    void complete(int levelNr);

    // False, and nothing changes, when the purse is short.
    bool buySkip(int levelNr);
    bool buyHint(int levelNr);

private:
    bool hasRecords() const;
    nlohmann::json& record(int levelNr);

    Store& _store;
};

}  // namespace quarnith
