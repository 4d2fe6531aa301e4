/*
 * Drags five pieces to their places in the order 1, 2, 5, 4, 3, and checks order, reach and a
 * skip.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(29) {
    player.dragCorner(player.find("item29_1"), {71, 254});
    player.dragCorner(player.find("item29_2"), {113, 249});
    player.dragCorner(player.find("item29_5"), {156, 278});
    player.dragCorner(player.find("item29_4"), {156, 232});
    player.dragCorner(player.find("item29_3"), {140, 193});
}

TEST(Level29, APieceSnapsOnlyInItsTurnAndNearItsPlace) {
    Player player(29);
    player.dragCorner(player.find("item29_2"), {113, 249});
    // Ten off on one axis is too far.
    player.dragCorner(player.find("item29_1"), {61, 254});
    EXPECT_THAT(player.sounds(), IsEmpty());

    // Nine off on both axes still snaps, although that is almost 13 in a straight line.
    player.dragCorner(player.find("item29_1"), {80, 245});
    EXPECT_THAT(player.sounds(), ElementsAre("potBreak3"));
    EXPECT_EQ(player.find("item29_1").bounds.corner(), (Point{71, 254}));

    // Piece 2 has lain at its place since the early drag, so a tap sets it now that its turn has
    // come.
    player.tap({145, 280});
    EXPECT_THAT(player.sounds(), ElementsAre("potBreak3"));
}

TEST(Level29, APieceLeftBeforeTheArrowDoesNotBarTheWayAfterASkip) {
    Player player(29, 1, R"({"usersCoins": 5000})");
    player.dragCorner(player.find("item29_3"), {125, 175});
    player.skip();
    player.wait(2s);
    // This taps where piece 3 was dropped; leaving the room proves that the piece does not swallow
    // the touch.
    player.tap({152, 207});
    player.wait(3s);
    EXPECT_NE(player.scene().room, 29);
}

}  // namespace quarnith
