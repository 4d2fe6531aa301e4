/*
 * Lights eight sockets to solve room 72, and checks that the doors stay shut while a ninth is lit.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(72) {
    for (const Point socket : {Point{119, 118},
                               {175, 118},
                               {146, 144},
                               {203, 170},
                               {175, 195},
                               {146, 221},
                               {119, 247},
                               {203, 247}})
        player.tap(socket);
}

TEST(Level72, AStarTooManyKeepsTheDoorsShutUntilItIsDarkened) {
    Player player(72);
    // This socket is not in the walkthrough's pattern, and the second tap on it below puts its
    // star out.
    player.tap({203, 118});
    walkthrough72(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    player.tap({203, 118});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_THAT(player.findAll("star72"), IsEmpty());
}

}  // namespace quarnith
