/*
 * Drives StandIns, which lets keys act as tilting, shaking and several fingers, and records what
 * it reports. `onTouch` and `onReading` are its two outlets. They keep the fixture's set of
 * fingers that are down and the latest reading, while `tick` moves an imagined orb by that
 * reading.
 */
#include "hosts/common/StandIns.h"

#include <gtest/gtest.h>

#include <map>

namespace quarnith {
namespace {

using Key = StandIns::Key;

class StandInsTest : public testing::Test {
protected:
    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            standIns.tick();
            // The last reading holds until a new one comes, so the orb rolls on in ticks that
            // report nothing.
            rolled += 3 * reading.x;
        }
    }

    void press(Key key, int ticks) {
        standIns.setKey(key, true);
        tick(ticks);
        standIns.setKey(key, false);
    }

    // A finger may not land while it is down, nor lift when it is not.
    void onTouch(int id, TouchPhase phase, Point position) {
        if (phase == TouchPhase::began)
            EXPECT_TRUE(fingers.emplace(id, position).second);
        else
            EXPECT_EQ(fingers.erase(id), 1u);
    }

    void onReading(const Acceleration& next) {
        reading = next;
        ++readings;
        // A reading counts as a shake when at least two axes exceed 0.8. Lying flat, only z does.
        shakes += (next.x > 0.8) + (next.y > 0.8) + (next.z > 0.8) >= 2;
    }

    void markFiveFingers() {
        standIns.setKey(Key::fingers, true);
        for (double x = 10; x <= 50; x += 10)
            EXPECT_TRUE(standIns.markFinger({x, 100}));
    }

    StandIns standIns{{std::bind_front(&StandInsTest::onTouch, this),
                       std::bind_front(&StandInsTest::onReading, this)}};
    std::map<int, Point> fingers;
    Acceleration reading;
    int readings = 0;
    int shakes = 0;
    double rolled = 0;  // how far an orb of room 7 has moved
};

TEST_F(StandInsTest, ArrowsTiltToAFullGAndComeBackFlat) {
    const std::pair<Key, Point> tilts[] = {
        {Key::left, {1, 0}}, {Key::right, {-1, 0}}, {Key::up, {0, -1}}, {Key::down, {0, 1}}};
    for (const auto& [key, tilt] : tilts) {
        // The comparison is exact: 40 ticks must reach the full tilt and 10 more must end it.
        press(key, 40);
        EXPECT_EQ((Point{reading.x, reading.y}), tilt);
        tick(10);
        EXPECT_EQ((Point{reading.x, reading.y}), Point{});
        EXPECT_EQ(reading.z, 1);
    }

    readings = 0;
    tick(60);
    EXPECT_EQ(readings, 0) << "at rest it must leave a real sensor alone";
}

TEST_F(StandInsTest, ATapNudgesAnOrbByLessThanItsSpotIsWide) {
    // Eight ticks at a full g would roll the orb 3 * 8 = 24, so the tilt has to build up gradually
    // to stay under 6.
    press(Key::left, 8);
    tick(60);
    EXPECT_GT(rolled, 1);
    EXPECT_LT(rolled, 6);
}

TEST_F(StandInsTest, OnlySpaceShakesAndTheBriefestPressIsEnough) {
    // With two arrows held, a full g on both axes would count as a shake, so the joint tilt must
    // stay below that.
    standIns.setKey(Key::down, true);
    press(Key::left, 60);
    // Lets go of the down key, which is still held here.
    standIns.cancel();
    tick(60);
    EXPECT_EQ(shakes, 0);

    // Pressed and released with no tick between, so the shake has to outlast the key.
    press(Key::shake, 0);
    tick(60);
    EXPECT_GE(shakes, 4);
    EXPECT_EQ(reading.z, 1);
}

TEST_F(StandInsTest, MarkedFingersLandTogetherAndLiftTogether) {
    const DrawList frame;
    // Without the key held there is nothing to mark, and the caller is told so.
    EXPECT_FALSE(standIns.markFinger({1, 1}));
    markFiveFingers();
    // Marks are not touches yet, however long the key is held.
    tick(100);
    EXPECT_TRUE(fingers.empty());
    EXPECT_TRUE(standIns.takeMarksChanged());
    EXPECT_NE(standIns.withMarks(frame), frame);

    // All five land at the release itself, with no tick needed. The highest id belongs to the last
    // mark.
    standIns.setKey(Key::fingers, false);
    ASSERT_EQ(fingers.size(), 5u);
    EXPECT_EQ(fingers.rbegin()->second, (Point{50, 100}));
    // Stops at the first tick that lifts a finger; by then the others must have lifted too.
    for (int ticks = 0; ticks < 60 && fingers.size() == 5; ++ticks)
        tick(1);
    EXPECT_TRUE(fingers.empty());
    EXPECT_TRUE(standIns.takeMarksChanged());
    EXPECT_EQ(standIns.withMarks(frame), frame);
}

TEST_F(StandInsTest, NoFingerLandsTwiceOrAfterALossOfFocus) {
    markFiveFingers();
    standIns.setKey(Key::fingers, false);
    // No tick runs in between, so marking anew must itself lift the five that are still down.
    markFiveFingers();
    EXPECT_TRUE(fingers.empty());

    standIns.cancel();
    standIns.setKey(Key::fingers, false);
    EXPECT_TRUE(fingers.empty());
}

}  // namespace
}  // namespace quarnith
