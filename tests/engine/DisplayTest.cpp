/*
 * Builds small display trees and checks their bounds, hit tests and the vertices and batches they
 * draw. Drawing goes through a DrawList, whose extent is compared with rectangles worked out by
 * hand. Points given to hitTest are in the space of the object's parent, the same space as bounds.
 */
#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace quarnith {
namespace {

// The clip reaches far beyond every test object, so it cuts nothing.
DrawList drawn(const DisplayObject& object) {
    DrawList list;
    object.render({&list, {-1000, -1000, 2000, 2000}});
    return list;
}

// Starts from the first vertex, as a box starting at the origin would always include the origin.
// An empty list throws.
Rect extent(const DrawList& list) {
    Rect box{list.vertices.at(0).x, list.vertices.at(0).y};
    for (const Vertex& vertex : list.vertices)
        box = box.unite({vertex.x, vertex.y});
    return box;
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_TRUE(actual.corner().isNear(expected.corner(), 1e-3)) << actual.x << " " << actual.y;
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST(Display, BoundsHitsAndDrawingAgreeOnPivotMirrorAndRotation) {
    Quad quad({100, 100, 40, 20}, 0);
    quad.centerPivot();
    quad.scaleX = -2;
    quad.setRotation(radians(90));
    // Centring the pivot leaves the quad in place, with its middle at (120, 110). Scaled to 80 by
    // 20 and turned a quarter, it is 20 wide and 80 high, so its corner is at (110, 70).
    expectNear(quad.bounds(), {110, 70, 20, 80});
    expectNear(extent(drawn(quad)), quad.bounds());
    // The first point is only covered once the quad is scaled and turned; the second only before
    // that.
    EXPECT_EQ(quad.hitTest({112, 72}), &quad);
    EXPECT_EQ(quad.hitTest({105, 110}), nullptr);

    // A scale of zero cannot be inverted, so the hit test has to give up instead of dividing by
    // it.
    quad.setScale(0);
    EXPECT_EQ(quad.hitTest({120, 110}), nullptr);
}

TEST(Display, KeepsAlphaAndRotationInRange) {
    Quad quad({}, 0);
    quad.setAlpha(-0.1);
    EXPECT_EQ(quad.alpha(), 0);
    // Angles are brought into the half turn either way: 270 - 360 = -90 and -225 + 360 = 135,
    // while 180 stays.
    for (const auto& [set, shown] : {std::pair{180, 180}, {270, -90}, {-225, 135}, {720, 0}}) {
        quad.setRotation(radians(set));
        EXPECT_NEAR(degrees(quad.rotation()), shown, 1e-9);
    }
}

TEST(Display, TheTopmostVisibleTouchableObjectIsHitEvenAtAlphaZero) {
    Container stage;
    const Rect area{0, 0, 10, 10};
    Quad* bottom = stage.add<Quad>(area, 0);
    Quad* clear = stage.add<Quad>(area, 0);
    clear->setAlpha(0);
    stage.add<Quad>(area, 0)->visible = false;
    stage.add<Quad>(area, 0)->touchable = false;
    EXPECT_EQ(stage.hitTest({5, 5}), clear);
    // Moving bottom to index 1 pushes clear down to 0. The two objects above them are still passed
    // over.
    stage.setChildIndex(bottom, 1);
    EXPECT_EQ(stage.hitTest({5, 5}), bottom);
}

TEST(Display, AClipCutsPicturesAndTouchesInItsOwnSpace) {
    const Texture texture{"leaf", 3, {0, 0, 1, 1}, {10, 10}};
    Container door;
    door.setScale(2);
    door.clip = Rect{0, 0, 10, 10};
    // The upper half of the picture lies above the clip. Five of its ten units remain, doubled to
    // 10 by the scale.
    door.add<Image>(texture, Point{0, -5});

    const DrawList list = drawn(door);
    expectNear(extent(list), {0, 0, 20, 10});
    // The texture must be cut along with the shape: v is 0.5 at the cut edge and 1 at y 10, so the
    // leaf is not squeezed.
    for (const Vertex& vertex : list.vertices)
        EXPECT_NEAR(vertex.v, 0.5 + vertex.y / 20, 1e-5);
    EXPECT_NE(door.hitTest({5, 1}), nullptr);
    EXPECT_EQ(door.hitTest({5, -1}), nullptr);
}

TEST(Display, OnlyAnotherPageOrBlendModeCostsADrawCall) {
    const Texture first{"a", 1, {}, {10, 10}}, second{"b", 2, {}, {10, 10}};
    Container stage;
    stage.add<Image>(first)->blendMode = BlendMode::opaque;
    stage.add<Quad>(Rect{0, 0, 5, 5}, 0);
    stage.add<Image>(first)->glow = true;
    stage.add<Quad>(Rect{0, 0, 5, 5}, 0);
    stage.add<Image>(second);
    // The opaque picture is the first batch. Both quads and the glowing picture share the second,
    // and the other page makes the third.
    EXPECT_EQ(drawn(stage).batches.size(), 3u);

    stage.setAlpha(0.5);  // an opaque picture has to fade with the rest
    EXPECT_EQ(drawn(stage).batches.front().blend, BlendMode::normal);
}

TEST(Display, AFlattenedContainerMovesButIgnoresItsChildren) {
    Container panel;
    Quad* child = panel.add<Quad>(Rect{0, 0, 10, 10}, 0);
    // From here the children's drawing is frozen, while the panel's own position still applies.
    // Unflattening shows the move made meanwhile.
    panel.flatten();
    child->x = 50;
    panel.y = 7;
    expectNear(extent(drawn(panel)), {0, 7, 10, 10});
    panel.unflatten();
    expectNear(extent(drawn(panel)), {50, 7, 10, 10});
}

TEST(Display, TextWrapsIsCentredAndShrinksToItsBox) {
    BitmapFont font{.size = 10, .lineHeight = 10, .glyphs = {}, .kerning = {}};
    // Every glyph, the space included, advances by 10, so the box holds five per line.
    font.glyphs['x'] = font.glyphs[' '] = {{"", 0, {}, {10, 10}}, {}, 10};
    TextField field({0, 0, 50, 40}, font, 10, 0, "xx xx xxx");
    // "xx xx" fills the 50 exactly and "xxx" wraps. Two lines are 20 high, so they start at (40 -
    // 20) / 2 = 10.
    expectNear(extent(drawn(field)), {0, 10, 50, 20});
    field.setText("x\n\nx");
    // The empty line counts as well: three lines are 30 high and start at 5.
    expectNear(extent(drawn(field)), {20, 5, 10, 30});
    // Five full lines would need 50 of the 40 units, so the text has to shrink.
    field.setText("xxxxx xxxxx xxxxx xxxxx xxxxx");
    EXPECT_LE(extent(drawn(field)).height, 40);
}

}  // namespace
}  // namespace quarnith
