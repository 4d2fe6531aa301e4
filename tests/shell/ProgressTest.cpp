/*
 * Checks what progress, coins and flags become in the stored JSON. A fake device serves as the
 * storage under a real `Store` and `Progress`, so a test acts through those two and then compares
 * the exact texts written, or reads values back through the store. Because the writes are logged
 * in order, the tests can also prove how many there were and what came before them.
 */
#include "shell/services/Progress.h"

#include <gmock/gmock.h>

#include "shell/services/Configurations.h"

namespace quarnith {
namespace {

using Configurations::getUserCoins;
using testing::ElementsAre;

struct Device final : Storage {
    explicit Device(std::string text) : stored(std::move(text)) {}
    std::optional<std::string> read(const std::string&) override { return stored; }
    void write(const std::string&, const std::string& text) override {
        log.push_back(text);
        // A full device still logs the attempt but keeps its old text, and the caller is told
        // nothing.
        if (!full)
            stored = text;
    }
    void setAside(const std::string&) override { log.push_back("aside"); }

    // The text and the log are declared before `store` and `progress`, so they exist by the time
    // either of those can call back into this storage.
    std::string stored;
    bool full = false;
    std::vector<std::string> log;
    Store store{*this, "Quarnith"};
    Progress progress{store};
};

// 700 and a reward of 100 make 800, a hint for 300 leaves 500, and a skip for 500 leaves 0. The
// skip completes room 2 and unlocks room 3 without paying a reward. Three actions give exactly
// three writes, so coins and record can't be saved apart.
TEST(Progress, CoinsAndTheirRecordGoOutInOneFlush) {
    Device device(R"({"usersCoins": 700})");
    device.progress.complete(1);
    device.progress.buyHint(2);
    device.progress.buySkip(2);
    const std::string first = R"({"levelInfos":[{"completed":true,"unlocked":true},)";
    EXPECT_THAT(device.log,
                ElementsAre(first + R"({"unlocked":true}],"usersCoins":800})",
                            first + R"({"hintBought":true,"unlocked":true}],"usersCoins":500})",
                            first + R"({"completed":true,"hintBought":true,"skipped":true,)"
                                    R"("unlocked":true},{"unlocked":true}],"usersCoins":0})"));
}

// 199 and one reward make 299, a single coin short of a hint. The second completion adds nothing,
// and completing room 7 unlocks room 8 but not room 6.
TEST(Progress, PaysOncePerRoomAndSellsNothingToAShortPurse) {
    Device device(R"({"usersCoins": 199})");
    device.progress.complete(7);
    device.progress.complete(7);
    EXPECT_FALSE(device.progress.buyHint(8));
    EXPECT_FALSE(device.progress.buySkip(8));
    EXPECT_EQ(getUserCoins(device.store), 299);
    EXPECT_FALSE(device.progress.levelInfo(6).unlocked);
    EXPECT_TRUE(device.progress.levelInfo(8).unlocked);
    EXPECT_FALSE(device.progress.levelInfo(8).hintBought);
}

// A fraction is cut off, so 12.9 gives 12 + 100 = 112. A string or an array counts as 0.
// 2147483600 + 100 would pass the largest int, so the sum stops there.
TEST(Progress, ThePurseTakesAnyStoredValueAndDoesNotOverflow) {
    const std::pair<std::string, int> cases[] = {{"12.9", 112},
                                                 {"\"many\"", 100},
                                                 {"[5]", 100},
                                                 {"2147483600", INT32_MAX},
                                                 {"1e300", INT32_MAX}};
    for (const auto& [stored, afterReward] : cases) {
        Device device(R"({"usersCoins": )" + stored + "}");
        device.progress.complete(1);
        EXPECT_EQ(getUserCoins(device.store), afterReward) << stored;
    }
}

TEST(Progress, AValueOfTheWrongTypeTakesItsDefaultAndTheRestIsKept) {
    for (const std::string records : {"7", "{}", "[]", R"([3, "x", {"unlocked": 1}])"}) {
        Device device(R"({"muteSounds": 1, "storyShowed": true, "levelInfos": )" + records + "}");
        EXPECT_TRUE(device.progress.levelInfo(1).unlocked) << records;
        EXPECT_FALSE(device.progress.levelInfo(3).unlocked) << records;
        device.progress.complete(2);
        EXPECT_TRUE(device.progress.levelInfo(3).unlocked) << records;
        // The stored 1 is a number and not a boolean, so the flag reads as false.
        EXPECT_FALSE(device.store.flag(MUTE_SOUNDS));
        EXPECT_TRUE(device.store.flag(STORY_SHOWED));
    }
}

TEST(Progress, AnotherCopysProgressIsKeptAndSoIsWhatCouldNotBeSaved) {
    Device device("{}");
    // The text changes behind the store's back, so the flag written next must be merged into the
    // new text and not into the one from the start.
    device.stored = R"({"usersCoins": 700})";
    device.store.setFlag(MUTE_SOUNDS, true);
    EXPECT_EQ(device.stored, R"({"muteSounds":true,"usersCoins":700})");

    device.full = true;
    device.progress.complete(1);
    device.progress.complete(2);
    // Neither completion reached the device, yet both rewards count in memory: 700 + 200.
    EXPECT_EQ(getUserCoins(device.store), 900);
}

// Text cut short, a root that is not an object and nesting 100000 deep are all treated alike: set
// aside once, then replaced by a fresh record with room 1 unlocked.
TEST(Progress, AnUnreadableStoreIsSetAsideBeforeAnyWrite) {
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string(), std::string(R"({"usersCoins": 5)"), std::string("[]"), deep}) {
        Device device(text);
        device.progress.createRecords();
        EXPECT_THAT(device.log, ElementsAre("aside", R"({"levelInfos":[{"unlocked":true}]})"));
    }
}

}  // namespace
}  // namespace quarnith
