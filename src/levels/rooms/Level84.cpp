/*
 * Six pictures start on the floor, each paired with the one niche where it belongs. The dragging
 * and snapping is left to a shared helper, which calls back to open the doors when all are placed.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

struct Piece {
    Point floor;
    Point niche;
};

constexpr Piece PIECES[] = {{{235, 318}, {32, 84}},   {{174, 321}, {31, 146}},
                            {{44, 323}, {30, 214}},   {{117, 276}, {261, 83}},
                            {{270, 274}, {260, 147}}, {{30, 276}, {261, 215}}};

// Room 84: six amulets go from the floor into the niches that keep their outlines.
class Level84 final : public PartingDoorsLevel {
public:
    Level84() : PartingDoorsLevel(84) {}

    void initialize() override {
        addScene();
        // Pictures are numbered from 1 and the table from 0, so PIECES[0] belongs to picture 1 and
        // the table's order must not change alone.
        for (int i = 0; i < std::ssize(PIECES); ++i)
            _items.add(addImage(numbered("item", i + 1), PIECES[i].floor), PIECES[i].niche, 10);
        onDragAndSnap(_items,
                      {.sound = Sound::mailbox, .onAllPlaced = [this] { openDoorsAfter(200ms); }});
        ALevel::initialize();
    }

private:
    void cuickComplete() override { settle(_items); }

    Placement _items;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<84>() {
    return std::make_unique<Level84>();
}

}  // namespace quarnith
