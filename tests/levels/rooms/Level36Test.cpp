#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(36) {
    for (const double x : {53, 106, 205})
        player.tap({x, 312});
}

TEST(Level36, TheOtherButtonsMustBeDark) {
    Player player(36);
    for (const double x : {255, 205, 158, 106, 53, 158})
        player.tap({x, 312});
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());

    player.tap({255, 312}, 2);  // the second tap comes too late to light it again
    player.wait(200ms);
    EXPECT_TRUE(player.doorsOpened());
    EXPECT_EQ(player.find("on36", 4).alpha, 0);
}

}  // namespace quarnith
