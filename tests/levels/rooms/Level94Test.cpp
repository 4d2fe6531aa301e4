/*
 * Spells a word by lighting vials that hold its letters.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// Taps an unlit vial that holds the letter. A person finds it by trying them, and remembers.
void light(Player& player, char letter) {
    for (const SceneObject& object : player.scene().objects) {
        // A lit vial is passed over, so the second E of ESCAPE goes to another vial than the
        // first.
        if (object.text == std::string{letter} && object.alpha == 0)
            return player.tap(object.bounds.center());
    }
    throw Player::Stuck(std::string("no unlit vial holds ") + letter);
}

void spell(Player& player, const std::string& word) {
    for (const char letter : word) {
        // Lets the previous vial finish lighting, since a tap before that is refused.
        player.wait(600ms);
        light(player, letter);
    }
}

int litVials(Player& player) {
    int lit = 0;
    for (const SceneObject& vial : player.findAll("vial94"))
        lit += vial.alpha > 0;
    return lit;
}

}  // namespace

WALKTHROUGH(94) {
    spell(player, "ESCAPE");
}

TEST(Level94, AWrongLetterPutsOutTheWholeTryAndTheWordStartsAgain) {
    Player player(94);
    spell(player, "ESC");
    // A is the letter due, so a count of 3 shows that the tap was refused and not judged wrong.
    light(player, 'A');
    EXPECT_EQ(litVials(player), 3) << "a tap while a vial lights up is refused";

    // Now E comes where A is due and puts out all of them.
    spell(player, "E");
    player.wait(600ms);
    EXPECT_EQ(litVials(player), 0);

    spell(player, "ESCAPE");
    player.wait(1s);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
