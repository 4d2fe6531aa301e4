#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point NICHES[] = {{48, 103}, {47, 165}, {46, 233}, {277, 102}, {276, 166}, {277, 234}};

void carry(Player& player, int amulet, Point to) {
    player.drag(player.find("item" + std::to_string(amulet) + "_84").bounds.center(), to);
}

}  // namespace

WALKTHROUGH(84) {
    for (int amulet : {3, 1, 6, 2, 5, 4})
        carry(player, amulet, NICHES[amulet - 1]);
}

TEST(Level84, AnAmuletStaysOnlyInItsOwnNiche) {
    Player player(84);
    carry(player, 1, NICHES[1]);
    player.wait(500ms);
    carry(player, 1, NICHES[0] + Point{14, 0});
    player.wait(500ms);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_NEAR(player.find("item1_84").bounds.width, 32, 1e-9);

    carry(player, 1, NICHES[0]);
    player.wait(500ms);
    carry(player, 1, {160, 300});
    EXPECT_THAT(player.sounds(), ElementsAre("mailbox"));
    EXPECT_TRUE(player.find("item1_84").bounds.corner().isNear({32, 84}, 1e-9));
}

// The second amulet settles over the first, which a miss left on its niche: the first must still
// be there to pick up.
TEST(Level84, APlacedAmuletLeavesAMissedOneOnTop) {
    Player player(84);
    carry(player, 1, NICHES[1]);
    player.wait(500ms);
    carry(player, 2, NICHES[1]);
    player.wait(500ms);
    carry(player, 1, NICHES[0]);
    player.wait(500ms);
    EXPECT_THAT(player.sounds(), ElementsAre("mailbox", "mailbox"));
}

}  // namespace quarnith
