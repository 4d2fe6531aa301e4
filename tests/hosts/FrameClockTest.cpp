/*
 * Feeds FrameClock the times of frames, in seconds, and checks how many ticks it asks for at each.
 * The game must run 60 ticks a second whatever the display's rate.
 */
#include "hosts/common/FrameClock.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace quarnith {
namespace {

// The ticks of each frame in a minute of a display whose frames come up to 1 ms early or late.
std::vector<int> runMinute(double hertz) {
    // The fixed seed repeats the same jitter on each run.
    std::mt19937 random(1);
    std::uniform_real_distribution jitter(-0.001, 0.001);
    FrameClock clock;
    std::vector<int> ticks;
    for (int frame = 0; frame < 60 * hertz; ++frame)
        ticks.push_back(clock.advance(5000 + frame / hertz + jitter(random)));
    return ticks;
}

TEST(FrameClock, RunsSixtyTicksASecondOnAnyDisplay) {
    for (const double hertz : {24.0, 30.0, 50.0, 59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 360.0}) {
        const std::vector<int> ticks = runMinute(hertz);
        EXPECT_NEAR(std::accumulate(ticks.begin(), ticks.end(), 0), 3600, 3) << hertz << " Hz";
    }
}

TEST(FrameClock, JitterDoesNotBreakTheRhythm) {
    EXPECT_THAT(runMinute(60), testing::Each(1));

    // At 90 Hz three frames share 2 ticks and at 120 Hz two frames share 1, so each frame must
    // match the one a period earlier.
    for (const auto& [hertz, period] : {std::pair{90, 3}, {120, 2}}) {
        const std::vector<int> ticks = runMinute(hertz);
        int breaks = 0;
        for (std::size_t i = hertz /* after a second */; i < ticks.size(); ++i)
            breaks += ticks[i] != ticks[i - period];
        EXPECT_EQ(breaks, 0) << hertz << " Hz";
    }
}

TEST(FrameClock, NeverRacesToCatchUp) {
    FrameClock clock;
    clock.advance(0);
    // Ten seconds are worth 600 ticks. Those beyond the limit are dropped, as the single tick of
    // the next frame shows.
    EXPECT_LE(clock.advance(10), FrameClock::MAX_TICKS_PER_FRAME);
    EXPECT_EQ(clock.advance(10 + 1.0 / 60), 1);

    // After a reset the next time counts as the first, however far it has jumped.
    clock.reset();
    EXPECT_EQ(clock.advance(500), 1);
}

}  // namespace
}  // namespace quarnith
