/*
 * Taps six plaques in order, and checks that each stud briefly shows the strokes for its plaque's
 * turn.
 */
#include "support/Walkthrough.h"

namespace quarnith {

WALKTHROUGH(66) {
    for (Point plaque : {Point{270, 96}, {270, 161}, {270, 227}, {49, 161}, {49, 227}, {49, 96}})
        player.tap(plaque);
}

TEST(Level66, EachStudFlashesTheTurnOfItsPlaqueOnceAtATime) {
    Player player(66);
    int turn = 0;
    for (Point stud :
         {Point{189, 131}, {189, 182}, {189, 234}, {134, 182}, {134, 234}, {134, 131}}) {
        const std::string strokes = "item" + std::to_string(++turn) + "_66";
        // The second tap falls while the strokes are showing and adds no sound, hence the single
        // "btnClick".
        player.tap(stud, 2);
        player.wait(450ms);
        EXPECT_GT(player.find(strokes).alpha, 0.9);
        EXPECT_THAT(player.sounds(), ElementsAre("btnClick"));
        player.wait(600ms);
        EXPECT_FALSE(player.sees(strokes));
    }
    EXPECT_FALSE(player.doorsOpened());

    // The raised strokes lie over the top left plaque.
    player.tap({134, 131});
    // The second "btnClick" shows that this tap reaches the plaque through the strokes.
    player.tap({49, 80});
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick", "btnClick"));
}

}  // namespace quarnith
