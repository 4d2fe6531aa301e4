/*
 * Stands two sets of four figures in rows on either side of the door. The left row shrinks outward
 * from the door and the right row grows outward. A figure is found by its colour and its rank in
 * height, then carried to its spot by its middle, and the door opens once all eight are in place.
 */
#include "support/Walkthrough.h"

namespace quarnith {
namespace {

// From the door outward.
constexpr std::array<Point, 4> LEFT_ROW{{{104, 290}, {82, 309}, {57, 328}, {33, 347}}};
// Index 0 is again the spot nearest the door, so the smallest figure belongs there and size s goes
// to index 3 - s.
constexpr std::array<Point, 4> RIGHT_ROW{{{208, 290}, {230, 308}, {255, 328}, {279, 347}}};

// Carries the figure of this colour and size (0 is the largest) by its middle.
void stand(Player& player, const std::string& picture, int size, Point spot) {
    std::vector<SceneObject> figures = player.findAll(picture);
    // Without this check a walkthrough played on after the figures have gone would index an empty
    // list.
    if (figures.empty())
        throw Player::Stuck("the figures are gone");
    // Sorting by height makes the index a size, whatever order the scene lists the figures in.
    std::sort(figures.begin(), figures.end(),
              [](const auto& a, const auto& b) { return a.bounds.height > b.bounds.height; });
    const Rect box = figures[size].bounds;
    // Puts the foot of the figure 6 below the spot. A figure 60 high has its centre 30 - 6 = 24
    // above it.
    player.drag(box.center(), spot - Point{0, box.height / 2 - 6});
    player.wait(250ms);
}

void fillRow(Player& player, const std::string& picture, const std::array<Point, 4>& spots) {
    for (int size = 0; size < 4; ++size)
        stand(player, picture, size, spots[size]);
}

}  // namespace

WALKTHROUGH(17) {
    fillRow(player, "item17_2", LEFT_ROW);
    for (int size = 0; size < 4; ++size)
        stand(player, "item17_1", size, RIGHT_ROW[3 - size]);
}

TEST(Level17, EveryFigureMustStillStandOnItsOwnSpot) {
    Player player(17);
    fillRow(player, "item17_2", LEFT_ROW);
    fillRow(player, "item17_1", RIGHT_ROW);
    EXPECT_FALSE(player.doorsOpened()) << "the right row is reversed";

    player.sounds();
    // Takes the smallest yellow figure off its spot without a sound.
    stand(player, "item17_2", 3, {33, 250});
    EXPECT_THAT(player.sounds(), IsEmpty());
    // Parks the whole right set in the middle first, so that its row is empty before it is filled
    // the right way round.
    for (int size : {3, 2, 1, 0})
        stand(player, "item17_1", size, {130.0 + 20 * size, 200});
    for (int size : {3, 2, 1, 0})
        stand(player, "item17_1", size, RIGHT_ROW[3 - size]);
    EXPECT_FALSE(player.doorsOpened()) << "a yellow figure has left its spot";

    // Only the missing yellow figure is left to put back, and that alone opens the doors.
    stand(player, "item17_2", 3, LEFT_ROW[3]);
    EXPECT_TRUE(player.doorsOpened());
}

TEST(Level17, AFigureDroppedOnTheSkipPictureCanBePickedUpAgain) {
    Player player(17);
    // The walkthrough that follows has to pick this figure up from there.
    stand(player, "item17_1", 3, {295, 354});
    walkthrough17(player);
    EXPECT_TRUE(player.doorsOpened());
}

}  // namespace quarnith
