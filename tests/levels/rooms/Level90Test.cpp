/*
 * Rearranges six letter tiles into a word with two buttons, each of which carries one end tile
 * inwards. row() reads the result from the scene.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

constexpr Point FIRST{101, 78}, LAST{226, 78};

// The letters of the tiles that stand in the row, from the left.
std::string row(Player& player) {
    std::map<double, char> byX;
    for (const char letter : {'a', 'e', 'm', 's'}) {
        for (const SceneObject& tile : player.findAll(letter + std::string("90"))) {
            // Only tiles at the height of the row count. The map then sorts them by x, whatever
            // order the scene has them in.
            if (tile.bounds.y == 67)
                byX[tile.bounds.x] = letter;
        }
    }
    std::string letters;
    for (const auto& [x, letter] : byX)
        letters += letter;
    return letters;
}

}  // namespace

WALKTHROUGH(90) {
    // FIRST carries the first tile to fourth place and LAST the last one to second: essame,
    // eessam, emessa, mesesa, maeses, aesmes, asesme, sesame.
    for (const Point button : {LAST, LAST, FIRST, LAST, FIRST, LAST, FIRST}) {
        player.wait(600ms);
        player.tap(button);
    }
}

TEST(Level90, EachButtonCarriesItsTileAndBothAreDeadMeanwhile) {
    Player player(90);
    player.tap(FIRST);
    // Falls into the carry begun by FIRST, so it neither clicks nor moves a tile.
    player.tap(LAST);
    player.wait(600ms);
    EXPECT_EQ(row(player), "ssaeme");
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick"));

    player.tap(LAST);
    player.wait(600ms);
    EXPECT_EQ(row(player), "sesaem");
}

TEST(Level90, ASkipInTheMiddleOfACarryLeavesTheWord) {
    std::string store = R"({"levelInfos": [)";
    for (int room = 1; room < 90; ++room)
        store += "null,";
    Player player(90, 1, store + R"({"completed": true, "skipped": true}]})");
    player.tap(LAST);
    player.wait(200ms);
    player.skip();
    player.tap(FIRST);
    player.wait(1s);
    EXPECT_EQ(row(player), "sesame");
}

}  // namespace quarnith
