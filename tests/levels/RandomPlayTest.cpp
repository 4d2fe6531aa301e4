// Seeded random play over the shell and every room; it earns its keep under the sanitizers.
// A failure names its seed. To replay it, or to play for longer:
//
//     QUARNITH_FIRST_SEED=17 QUARNITH_SEEDS=1 game-tests --gtest_filter='*RandomPlay*/Level22'

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/Monkey.h"
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr int INPUTS_PER_SEED = 1000;

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// Some coins, and rooms at every stage of progress.
std::string randomStore(Random& random) {
    nlohmann::json store = {{"usersCoins", 100 * random.integer(0, 15)},
                            {INSTRUCTIONS_SHOWED, random.real() < 0.8}};
    for (int room = 1; room <= ROOM_COUNT; ++room) {
        const bool skipped = random.real() < 0.3;
        store["levelInfos"].push_back(
            {{"unlocked", true}, {"completed", skipped}, {"skipped", skipped}});
    }
    return store.dump();
}

// The purse as it would be had nothing been earned or bought.
int balance(const std::string& storeText) {
    const nlohmann::json store = nlohmann::json::parse(storeText);
    int coins = store["usersCoins"];
    EXPECT_GE(coins, 0);
    for (const nlohmann::json& record : store["levelInfos"])
        coins += 300 * record.value("hintBought", false) + 500 * record.value("skipped", false);
    return coins;
}

// Only a completion that is not a skip may bring coins, and it brings exactly the reward.
void expectHonestPurse(std::string before, const std::vector<std::string>& writes) {
    for (const std::string& after : writes) {
        const nlohmann::json was = nlohmann::json::parse(before)["levelInfos"];
        const nlohmann::json now = nlohmann::json::parse(after)["levelInfos"];
        int rewards = 0;
        for (int i = 0; i < ROOM_COUNT; ++i)
            rewards += now[i]["completed"] > was[i]["completed"] && now[i]["skipped"] == false;
        ASSERT_EQ(balance(after), balance(before) + 100 * rewards);
        before = after;
    }
}

// Random touches alone would never get far into a puzzle, so they are mixed into its walkthrough.
void walkClumsily(Player& player, Monkey& monkey, Random& random, int room) {
    const double clumsiness = random.real() * random.real() * 0.3;
    player.beforeInput = [&] {
        if (random.real() < clumsiness)
            monkey.act();
    };
    try {
        walkthroughs().at(room)(player);
    } catch (const Player::Stuck&) {
        // The walkthrough has lost its way, as it may.
    }
    player.beforeInput = {};
}

void expectToGetHome(Player& player) {
    player.game().main().cancelTouches();
    player.platform().holdLoads(false);
    player.wait(1s);
    if (player.sees("storyPopup")) {
        player.press("storyPopup");
        if (player.sees("closePopupBtn"))
            player.press("closePopupBtn");
    }
    player.back();
    player.wait(1s);
    ASSERT_EQ(player.scene().state, "home");

    player.sounds();
    player.wait(6s);
    player.tapOn("rateBtn");
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick"));
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    const int room = GetParam();
    const int firstSeed = setting("QUARNITH_FIRST_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + setting("QUARNITH_SEEDS", 4); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const CrashNote note("random play: room " + std::to_string(room) + ", seed " +
                             std::to_string(seed));
        Random random(seed * 1000 + room);
        const std::string store = randomStore(random);
        Player player(room, seed, store);
        Monkey monkey(player, random);

        if (seed % 4 != 0)
            walkClumsily(player, monkey, random, room);
        for (int input = 0; input < INPUTS_PER_SEED; ++input)
            monkey.act();
        expectToGetHome(player);
        expectHonestPurse(store, player.platform().writes);
        ASSERT_FALSE(HasFailure());
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RandomPlay, everyRoom(), roomName);

}  // namespace
}  // namespace quarnith
