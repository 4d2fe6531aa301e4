/*
 * Sends raw touches through a TouchRouter to a small stage and checks who hears them. A touch
 * belongs to the object it began on, and its listeners run from that object up through its
 * parents. The tests also cover disorderly input, listeners that remove objects, buttons and a
 * scrolling list.
 */
#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "engine/display/Objects.h"
#include "engine/display/ScrollContainer.h"
#include "engine/input/TouchRouter.h"

namespace quarnith {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class Touches : public testing::Test {
protected:
    // Logs the name, the finger and a sign: v for began, > for moved, ^ for ended. Cancelled is
    // tested first, so such a touch shows as x whatever its phase.
    void record(DisplayObject* object, const std::string& name) {
        object->setTouchListener([this, name](const Touch& touch) {
            log.push_back(name + " " + std::to_string(touch.id) +
                          (touch.cancelled ? "x"
                           : touch.began() ? "v"
                           : touch.moved() ? ">"
                                           : "^"));
        });
    }

    Container stage;
    TouchRouter router{stage};
    Container* group = stage.add<Container>();
    Quad* left = group->add<Quad>(Rect{0, 0, 10, 10}, 0);
    Quad* right = stage.add<Quad>(Rect{10, 0, 10, 10}, 0);
    std::vector<std::string> log;
};

TEST_F(Touches, EachFingerStaysWithItsObjectAndBubblesUp) {
    record(left, "left");
    record(right, "right");
    record(group, "group");
    router.route(1, began, {5, 5});
    router.route(2, began, {15, 5});
    // Finger 1 is now over right, yet left keeps it. Finger 2 ends far outside and still reaches
    // right.
    router.route(1, moved, {15, 5});
    router.route(2, ended, {500, 5});
    EXPECT_THAT(log,
                ElementsAre("left 1v", "group 1v", "right 2v", "left 1>", "group 1>", "right 2^"));
}

TEST_F(Touches, BeginOnceAndEndOnceWhateverTheDeviceReports) {
    record(left, "left");
    // A move without a beginning is dropped. The second beginning first cancels the touch under
    // way, the NAN position is ignored, and the lift after cancelAll finds nothing to end.
    router.route(1, moved, {5, 5});
    router.route(1, began, {5, 5});
    router.route(1, began, {5, 5});
    router.route(1, moved, {NAN, 5});
    router.cancelAll();
    router.route(1, ended, {5, 5});
    EXPECT_THAT(log, ElementsAre("left 1v", "left 1x", "left 1v", "left 1x"));
}

TEST_F(Touches, AListenerMayDisposeOfItsOwnObject) {
    record(&stage, "stage");
    left->setTouchListener([this](const Touch&) {
        // Removes the parent too, so the touch must not bubble on to the stage, nor may the later
        // lift reach anything.
        dispose(group);
        log.push_back("gone");
    });
    router.route(1, began, {5, 5});
    router.route(1, ended, {5, 5});
    EXPECT_THAT(log, ElementsAre("gone"));
}

TEST_F(Touches, AButtonActsOnlyWhenLiftedOverIt) {
    const Texture up{"up", 0, {}, {20, 20}}, down{"down", 0, {}, {20, 20}};
    stage.add<Button>(up, down, Point{0, 50})->triggered.add([this] { log.push_back("press"); });
    // Three presses that must not count: lifted outside the button, cancelled, and lifted when
    // another object has come to lie on top.
    router.route(1, began, {5, 55});
    router.route(1, ended, {50, 55});
    router.route(1, began, {5, 55});
    router.cancel(1);
    router.route(1, began, {5, 55});
    Quad* cover = stage.add<Quad>(Rect{0, 0, 100, 100}, 0);
    router.route(1, ended, {5, 55});
    dispose(cover);
    EXPECT_THAT(log, ElementsAre());
    router.route(1, began, {5, 55});
    router.route(1, ended, {6, 56});
    EXPECT_THAT(log, ElementsAre("press"));
}

TEST_F(Touches, AFlungListGlidesOnAndStopsAtItsEnd) {
    // The window is 200 high and the content 500, so the content's y can go down to 200 - 500 =
    // -300.
    ScrollContainer* list = stage.add<ScrollContainer>(Rect{0, 100, 100, 200});
    list->content().add<Quad>(Rect{0, 0, 100, 500}, 0);
    router.route(1, began, {50, 290});
    // Five units are too little to count as scrolling.
    router.route(1, moved, {50, 285});
    EXPECT_FALSE(list->isScrolling());
    for (double y = 260; y >= 200; y -= 30) {
        router.route(1, moved, {50, y});
        list->advance();
    }
    router.route(1, ended, {50, 200});
    // The whole way of the finger counts, 290 - 200 = 90, including the first five units.
    EXPECT_EQ(list->content().y, -90);
    EXPECT_TRUE(list->isScrolling());
    // Within a second the glide has to reach the end and stop there exactly.
    for (int tick = 0; tick < 60; ++tick)
        list->advance();
    EXPECT_EQ(list->content().y, -300);
    EXPECT_FALSE(list->isScrolling());
}

}  // namespace
}  // namespace quarnith
