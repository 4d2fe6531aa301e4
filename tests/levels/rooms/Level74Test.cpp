/*
 * Submits four star patterns in turn with the button, and checks that a wrong one leaves the
 * button in place.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Lights the stars marked '*', darkens the others and presses the button.
void submit(Player& player, const std::string& pattern) {
    for (int i = 0; i < 9; ++i) {
        // A tap toggles a star, so only those that differ from the pattern are tapped, whatever
        // the last submission left lit.
        if ((player.find("star74", i).alpha > 0) != (pattern[i] == '*'))
            player.tapOn("star74", i);
    }
    player.tapOn("btn74");
}

}  // namespace

WALKTHROUGH(74) {
    for (const char* pattern : {"....****.", "**..*.**.", "*..*..***", "...***..."})
        submit(player, pattern);
}

TEST(Level74, OnlyThePatternOfTheButtonsNotchMovesIt) {
    Player player(74);
    // This is the walkthrough's fourth pattern, which does not count when it comes first.
    submit(player, "...***...");
    submit(player, "*...****.");
    player.wait(2s);
    EXPECT_EQ(player.find("btn74").bounds.y, 71);

    submit(player, "....****.");
    player.wait(2s);
    player.sounds();
    player.press("btn74");
    EXPECT_THAT(player.sounds(), ElementsAre("btnClick"));
    EXPECT_EQ(player.find("btn74").bounds.y, 122);
}

}  // namespace quarnith
