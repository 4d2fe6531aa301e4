// What holds for every room, shown with the room's own walkthrough.

#include "support/SkippedStore.h"
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr int STORY_ROOM = 40;  // ends in a story, not a door: solving it records and pays nothing

class EveryRoom : public testing::TestWithParam<int> {
protected:
    const int room = GetParam();

    void walk(Player& player) const { walkthroughs().at(room)(player); }

    // Plays the walkthrough up to each of a spread of its inputs, also in the middle of a touch.
    void atManyMoments(const std::string& storeText, const std::function<void(Player&)>& check) {
        struct BrokenOff {};
        int inputs = 0;
        Player counter(room);
        counter.beforeInput = [&] { ++inputs; };
        walk(counter);

        const int step = inputs / 12 | 1;  // odd, to fall on every phase of the touches
        for (int moment = 0; moment < inputs; moment += step) {
            SCOPED_TRACE("before input " + std::to_string(moment));
            Player player(room, 1, storeText);
            player.beforeInput = [left = moment]() mutable {
                if (left-- == 0)
                    throw BrokenOff();
            };
            try {
                walk(player);
            } catch (BrokenOff) {
            }
            player.beforeInput = {};
            check(player);
        }
    }
};

TEST_P(EveryRoom, IsSolvedByItsWalkthrough) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Player player(room, seed);
        walk(player);
        player.leave();
        EXPECT_EQ(player.coins(), room == STORY_ROOM ? 0 : 100);
        EXPECT_LE(player.mostDrawCalls(), 12);
    }
}

TEST_P(EveryRoom, StaysShutWhenLeftAlone) {
    Player player(room);
    player.wait(20s);
    player.tap({160, 200});
    player.wait(2s);
    EXPECT_EQ(player.scene().room, room);
    EXPECT_FALSE(player.doorsOpened());
}

TEST_P(EveryRoom, CanBeSkippedAtAnyMoment) {
    atManyMoments(skipped(room), [](Player& player) {
        if (!player.doorsOpened())
            player.skip();
        player.game().main().cancelTouches();
        // Once the story room is solved, its skip picture stays and does nothing.
        EXPECT_TRUE(player.doorsOpened() || player.scene().room == STORY_ROOM);
        player.wait(4s);

        player.sounds();
        player.platform().vibrations.clear();
        player.wait(4s);
        EXPECT_THAT(player.sounds(), IsEmpty()) << "the puzzle goes on";
        EXPECT_THAT(player.platform().vibrations, IsEmpty());
        EXPECT_NO_THROW(player.leave());
        EXPECT_EQ(player.coins(), 0);
    });
}

TEST_P(EveryRoom, DoesNothingOnceItIsLeft) {
    atManyMoments("{}", [](Player& player) {
        player.back();
        player.wait(250ms);
        ASSERT_EQ(player.scene().state, "home");

        player.sounds();
        player.platform().vibrations.clear();
        player.platform().writes.clear();
        player.move({150, 200});
        player.up();
        player.shake(5);
        player.wait(6s);
        EXPECT_EQ(player.scene().state, "home");
        EXPECT_THAT(player.sounds(), IsEmpty());
        EXPECT_THAT(player.platform().vibrations, IsEmpty());
        EXPECT_THAT(player.platform().writes, IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, everyRoom(), roomName);

}  // namespace
}  // namespace quarnith
