/*
 * Advances a Timeline by hand and checks tweens, fades, timers and frame animation at exact ticks.
 * One tick is a sixtieth of a second, so the durations below translate into whole numbers of
 * ticks. Callbacks add to a counter, which shows whether and how often they ran.
 */
#include "engine/motion/Timeline.h"

#include <gtest/gtest.h>

#include "engine/display/Container.h"

namespace quarnith {
namespace {

class Motion : public testing::Test {
protected:
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i)
            timeline.advance();
    }

    Timeline timeline;
    // Must be declared before quad, whose initializer adds to it.
    Container stage;
    Quad* quad = stage.add<Quad>(Rect{0, 0, 10, 10}, 0);
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Motion, EasesPassTheirQuarterPointAndEndExactlyOnTime) {
    const std::pair<Ease, double> cases[] = {
        {Ease::linear, 0.25},        {Ease::quadOut, 0.4375}, {Ease::quadInOut, 0.125},
        {Ease::cubicIn, 0.015625},   {Ease::quartIn, 0.0039}, {Ease::quartOut, 0.6836},
        {Ease::quartInOut, 0.03125}, {Ease::backIn, -0.0641}, {Ease::backOut, 0.8174}};
    for (const auto& [ease, quarter] : cases) {
        quad->x = calls = 0;
        timeline.tween(quad, 0.4, {.x = 1, .ease = ease, .onComplete = count});
        // The tween takes 0.4 s, or 24 ticks: 6 are a quarter, 23 must not complete it and the
        // 24th must. For quadOut a quarter gives 1 - 0.75 * 0.75 = 0.4375.
        run(6);
        EXPECT_NEAR(quad->x, quarter, 1e-4);
        run(17);
        EXPECT_EQ(calls, 0);
        run(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(quad->x, 1);
    }
}

TEST_F(Motion, ThereAndBackRunsTheEaseBackwards) {
    timeline.tween(quad, 0.4, {.x = 1, .repeat = 1, .yoyo = true, .onComplete = count});
    // Two passes take 48 ticks. After 42 the way back has 6 ticks left, so the value equals that
    // of the way out after 6.
    run(42);
    EXPECT_NEAR(quad->x, 0.4375, 1e-9);
    run(6);
    EXPECT_EQ(quad->x, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, ANewTweenTakesOverOnlyWhatItNames) {
    timeline.tween(quad, 1, {.x = 60, .y = 60, .ease = Ease::linear, .onComplete = count});
    timeline.tween(quad, 1, {.alpha = 0, .onComplete = [this] { calls += 10; }});
    run(30);
    // Takes x from the first tween and alpha from the second, and with no duration applies both at
    // once. The first goes on with y and completes; the second has nothing left and never adds its
    // 10.
    timeline.tween(quad, 0, {.x = -5, .alpha = 0.5});
    EXPECT_EQ(quad->x, -5);
    run(30);
    EXPECT_EQ(quad->position(), (Point{-5, 60}));
    EXPECT_EQ(quad->alpha(), 0.5);
    EXPECT_EQ(calls, 1) << "a tween with nothing left to move does not complete";
}

TEST_F(Motion, ADelayedTweenStartsFromWhereTheObjectIsByThen) {
    // The delay uses 30 of the 60 ticks. The rest cover half the way from 40, not from 0: 40 + 30
    // = 70, and onUpdate runs only in those.
    timeline.tween(quad, 1, {.x = 100, .ease = Ease::linear, .delay = 0.5, .onUpdate = count});
    quad->x = 40;
    run(60);
    EXPECT_NEAR(quad->x, 70, 1e-9);
    EXPECT_EQ(calls, 30);
}

TEST_F(Motion, AFadeHidesAtZeroAndShowsAtOnce) {
    timeline.fadeOut(quad, 0.1);
    run(5);
    EXPECT_TRUE(quad->visible);
    run(1);
    EXPECT_FALSE(quad->visible);
    timeline.fadeIn(quad, 0.1);
    EXPECT_TRUE(quad->visible);
}

TEST_F(Motion, TimersFireOnTheirTickUnlessCancelled) {
    TimerId second{};
    // Captured by reference, because the id is assigned after this timer is made. Both are due on
    // the same tick, the 12th, so the cancel must work even while that tick is being handled.
    timeline.after(200ms, [&] { timeline.cancel(second); });
    second = timeline.after(200ms, [this] { calls += 10; });
    timeline.after(200ms, count);
    run(11);
    EXPECT_EQ(calls, 0);
    run(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, NothingRunsForWhatIsKilledGoneOrClosed) {
    Quad* other = stage.add<Quad>(Rect{}, 0);
    timeline.fadeOut(quad, 0.1, count);
    timeline.fadeOut(other, 0.1, count);
    timeline.killTweens(quad);
    dispose(other);
    // All three end on tick 12. Closing the timeline in the first callback must silence the two
    // that follow.
    timeline.tween(quad, 0.2, {.x = 1, .onComplete = [this] { timeline.close(); }});
    timeline.tween(quad, 0.2, {.y = 1, .onComplete = count});
    timeline.after(200ms, count);
    run(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(Motion, AClipLoopsAtItsOwnRate) {
    const Texture frame;
    MovieClip* clip = stage.add<MovieClip>(std::vector{&frame, &frame, &frame, &frame});
    timeline.animate(clip, 21);
    // 60 ticks are one second, thus 21 frames. That is no whole number of ticks per frame, so the
    // fraction has to carry over.
    run(60);
    EXPECT_EQ(clip->currentFrame(), 21 % 4);
}

}  // namespace
}  // namespace quarnith
