/*
 * Shakes the painting aside and lights a pattern of sockets in a six by six grid. The tests check
 * that a surplus light has to be put out and that the painting returns fully before it slides
 * again.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

void lightPattern(Player& player) {
    const std::string pattern =
        "#....."
        ".####."
        ".##.#."
        ".#.##."
        ".####."
        ".....#";
    // Sockets count row by row from 0, so the first '#' of the second row is socket 7.
    for (int socket = 0; socket < 36; ++socket) {
        if (pattern[socket] == '#')
            player.tapOn("item61", socket);
    }
}

}  // namespace

WALKTHROUGH(61) {
    player.shake();
    player.wait(1200ms);
    lightPattern(player);
}

TEST(Level61, AStrayMarkHasToBePutOut) {
    Player player(61);
    // Socket 1 is a '.' in the pattern, so it is one light too many until it is tapped again.
    player.tapOn("item61", 1);
    lightPattern(player);
    player.wait(1s);
    EXPECT_FALSE(player.doorsOpened());
    player.tapOn("item61", 1);
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level61, ThePaintingComesAllTheWayBackBeforeItSlidesAgain) {
    Player player(61);
    for (int slide = 0; slide < 2; ++slide) {
        player.shake();
        player.wait(1200ms);
        EXPECT_GT(player.find("painting61").bounds.x, 304) << "it still hides the pattern";
        player.shake();
        player.wait(1200ms);
        EXPECT_EQ(player.find("painting61").bounds.x, 234);
    }
    player.shake();
    lightPattern(player);
    player.wait(3s);
    player.shake();
    player.wait(1s);
    EXPECT_EQ(player.find("painting61").bounds.x, 234);
}

}  // namespace quarnith
