/*
 * Touches four things in a sequence of six, and the doors open once the latest six are right.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point STATUE{62, 220}, FAN{262, 185}, BOAT{114, 335}, JAR{262, 296};

}  // namespace

WALKTHROUGH(22) {
    for (Point thing : {BOAT, JAR, STATUE, FAN, BOAT, JAR})
        player.tap(thing);
}

TEST(Level22, OnlyTheLastSixTouchesCount) {
    Player player(22);
    // The fan and the statue are swapped.
    for (Point thing : {BOAT, JAR, FAN, STATUE, BOAT, JAR})
        player.tap(thing);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    // The last BOAT and JAR above serve as the first two, so four more touches complete the six.
    for (Point thing : {STATUE, FAN, BOAT, JAR})
        player.tap(thing);
    player.wait(300ms);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
