/*
 * Drags six numbered books into a box in order, which opens the doors; a wrong order sends them
 * back. Books are looked up by picture right before they are dragged.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point BOX{151, 290};

SceneObject book(Player& player, int number) {
    return player.find("files" + std::to_string(number) + "_46");
}

void putInBox(Player& player, std::initializer_list<int> numbers) {
    for (const int number : numbers)
        player.drag(book(player, number).bounds.center(), BOX);
}

}  // namespace

WALKTHROUGH(46) {
    putInBox(player, {1, 2, 3, 4, 5, 6});
}

TEST(Level46, AWrongOrderSendsTheBooksHomeOnceAndTheNextTryStartsAfresh) {
    Player player(46);
    const Point home = book(player, 5).bounds.corner();
    putInBox(player, {1, 2, 3, 4});

    // The last two fall in together.
    player.down(book(player, 6).bounds.center(), 0);
    player.down(book(player, 5).bounds.center(), 1);
    player.move(BOX, 0);
    player.move(BOX, 1);
    // Finger 0 lets go of book 6 before finger 1 lets go of book 5, so the order ends wrongly with
    // 6, 5.
    player.up(0);
    player.up(1);
    player.wait(1s);
    EXPECT_THAT(player.sounds(), testing::Contains("fail").Times(1));
    EXPECT_TRUE(book(player, 5).bounds.corner().isNear(home, 1e-6));
    EXPECT_FALSE(player.doorsOpened());

    // A full second try works only if nothing of the first one is still counted.
    putInBox(player, {1, 2, 3, 4, 5, 6});
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
