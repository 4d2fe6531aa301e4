// What hands do in a room: taking and using, dragging, swiping, shaking and tilting.

#include "levels/PuzzleLevel.h"

namespace quarnith {
namespace {

constexpr double SWIPE_DISTANCE = 70;
constexpr double SHAKE_THRESHOLD = 0.8;
constexpr double TILT_SPEED = 3;  // points a tick for each g

// Gravity alone can bring only one axis this high.
bool isShake(const Acceleration& g) {
    // The comparisons add up as 0 or 1 each. At rest the reading is 1 g long, and two axes above
    // 0.8 would need about 1.13, so (0.9, 0.9, 0) is a shake and (0, 0, 1) is not.
    return (g.x > SHAKE_THRESHOLD) + (g.y > SHAKE_THRESHOLD) + (g.z > SHAKE_THRESHOLD) >= 2;
}

// A placed piece takes no touches, so it must not lie over one that a miss left on its place.
void lowerBeneathTheOthers(const Placement& pieces, int index) {
    // Indices are looked up in this piece's parent, so all the pieces must share it. The piece
    // takes the lowest index found among them, which keeps it above scenery that lies under the
    // whole set.
    DisplayObject* piece = pieces[index];
    Container& parent = *piece->parent();
    int lowest = parent.childIndex(piece);
    for (const DisplayObject* other : pieces)
        lowest = std::min(lowest, parent.childIndex(other));
    parent.setChildIndex(piece, lowest);
}

// How far the zoom has pushed the item's centre from where it is at its plain size.
Point zoomShiftOf(const DisplayObject& item) {
    // The plain size is a scale of 1, or -1 for a mirrored item, hence the copied sign. With the
    // centre 20 points from the pivot, a scale of 1.2 gives 20 * 0.2 = 4, and -1.2 gives -4.
    const Point center = item.localBounds().center();
    return {(center.x - item.pivotX) * (item.scaleX - std::copysign(1, item.scaleX)),
            (center.y - item.pivotY) * (item.scaleY - std::copysign(1, item.scaleY))};
}

void tell(const IndexAction& action, int index) {
    if (action)
        action(index);
}

}  // namespace

bool PuzzleLevel::isStrictlyInside(Point p, const Rect& area) {
    return p.x > area.x && p.x < area.right() && p.y > area.y && p.y < area.bottom();
}

void PuzzleLevel::takeOnTouch(DisplayObject* item, const Action& onTaken) {
    // The callback runs last, when the item has gone to the inventory and has lost its listener.
    onTouchBegan(item, [this, item, onTaken] {
        play(Sound::itemTaken);
        addSlotItem(item);
        item->removeTouchListener();
        if (onTaken)
            onTaken();
    });
}

void PuzzleLevel::onUse(const DisplayObject* item, const Objects& targets,
                        const IndexAction& action) {
    // The selection is looked up at each touch, so the listener can be set before the item has
    // been taken.
    onTouchBegan(targets, [this, item, action](int index) {
        if (getSelectedSlotItem() == item)
            action(index);
    });
}

void PuzzleLevel::onUse(const DisplayObject* item, const Objects& targets, const Action& action) {
    onUse(item, targets, [action](int) { action(); });
}

// Each item keeps its own grip, so that two fingers can carry two items.
void PuzzleLevel::onDrag(const Objects& items, const Drag& drag) {
    // The finger and the grip live in the listener itself and last from one touch event to the
    // next.
    onTouch(items, [this, items, drag, finger = std::optional<int>(), grip = Point()](
                       int index, const Touch& touch) mutable {
        DisplayObject* item = items.begin()[index];
        // Measured anew on each event, because the scale changes while the zoom runs. Grab at x =
        // 100 an item that lies at 80 with its centre 20 from the pivot: the grip is 20. At scale
        // 1.2 the shift is 4, so the same finger puts it at 76, and its centre stays at 100.
        const Point shift = drag.zoom && drag.zoomShift ? zoomShiftOf(*item) : Point();
        const Point at = item->parent()->fromStage(touch.position) - shift;
        // While one finger holds the item, a second one on it is ignored, and its moves and its
        // end match neither branch below.
        if (touch.began() && !finger) {
            finger = touch.id;
            grip = at - item->position();
            if (drag.zoom)
                zoomInItem(item, *drag.zoom, drag.zoomTime);
            tell(drag.onGrab, index);
        } else if (touch.moved() && finger == touch.id) {
            killMoves(item);  // or the zoom would pull a quickly flicked item back
            item->setPosition({at.x - grip.x, drag.sidewaysOnly ? item->y : at.y - grip.y});
            tell(drag.onMove, index);
        } else if (touch.ended() && finger == touch.id) {
            finger.reset();
            tell(drag.onDrop, index);
        }
    });
}

// The listeners keep a reference to the pieces, so the placement must live as long as they do.
void PuzzleLevel::onDragAndSnap(Placement& pieces, const Snap& snap) {
    const auto onDrop = [this, &pieces, snap](int index) {
        // A miss just shrinks the piece where it lies, and it can be dragged again.
        if (!pieces.drop(index))
            return zoomOutItem(pieces[index], snap.zoomTime);
        play(snap.sound);
        lowerBeneathTheOthers(pieces, index);
        // The glide also brings the scale back to 1, so a hit needs no zoomOutItem. The last hit
        // calls onAllPlaced as this glide starts, not when it ends.
        tween(pieces[index], snap.glideTime, {.position = pieces.place(index), .scale = 1});
        if (pieces.isSolved())
            snap.onAllPlaced();
    };
    onDrag(pieces, {.zoom = snap.zoom, .zoomTime = snap.zoomTime, .onDrop = onDrop});
}

void PuzzleLevel::onSwipe(DisplayObject* surface, const Swipe& swipe) {
    onTouch(surface, [this, swipe, finger = std::optional<int>()](int, const Touch& touch) mutable {
        const Point start = fromStage(touch.start);
        const Point offset = fromStage(touch.position) - start;
        // The start is judged once, when the touch begins. A later finger that may start takes
        // over from an earlier one.
        if (touch.began() && (!swipe.mayStart || swipe.mayStart(start))) {
            finger = touch.id;
        } else if (touch.ended() && finger == touch.id) {
            finger.reset();
        } else if (touch.moved() && finger == touch.id && swipe.isFarEnough(offset)) {
            // Forgetting the finger first makes the rest of this touch count for nothing; the next
            // swipe needs a new touch.
            finger.reset();
            swipe.onSwipe(offset);
        }
    });
}

void PuzzleLevel::onWipe(DisplayObject* surface, const Wipe& wipe) {
    // Asked only as a touch begins, so a change of slot in the middle of a wipe does not matter.
    const auto mayStart = [this, wipe](Point start) {
        return getSelectedSlotItem() == wipe.tool &&
               (!wipe.area || isStrictlyInside(start, *wipe.area));
    };
    const auto isFarEnough = [wipe](Point offset) { return offset.length() > wipe.distance; };
    const auto thinDust = [this, surface, wipe](Point) {
        // The dust's own alpha is the counter. With 4 wipes, an alpha of 0.75 means 3 are left;
        // this one makes it 2 and the alpha 0.5. The dust has to start at alpha 1 to take the full
        // number.
        const double wipesLeft = nearest(wipe.dust->alpha() * wipe.wipes) - 1;
        play(Sound::weaponSwipe);
        wipe.dust->setAlpha(wipesLeft / wipe.wipes);
        if (wipesLeft > 0)
            return;
        // Removed before onClean, which may therefore give the surface a new listener without
        // losing it here.
        surface->removeTouchListener();
        if (wipe.onClean)
            wipe.onClean();
    };
    onSwipe(surface, {.mayStart = mayStart, .isFarEnough = isFarEnough, .onSwipe = thinDust});
}

Quad* PuzzleLevel::addSwipeLayer(const std::function<void(Direction)>& action) {
    Quad* layer = addTouchSquare({0, 0, ROOM_AREA.width, _toolbarBg->y});
    // Below the home button, so that the layer does not cover it.
    moveBelow(layer, _homeBtn);
    const auto isFarEnough = [](Point offset) {
        return std::max(std::abs(offset.x), std::abs(offset.y)) > SWIPE_DISTANCE;
    };
    const auto tellDirection = [action](Point offset) {
        // Sideways wins when both axes have gone far enough: (-80, 90) is left, while (30, -75) is
        // up, since y grows downwards.
        if (std::abs(offset.x) > SWIPE_DISTANCE)
            action(offset.x < 0 ? Direction::left : Direction::right);
        else
            action(offset.y < 0 ? Direction::up : Direction::down);
    };
    const auto traceStart = [this](Point) {
        services().trace("touchBegan");
        return true;
    };
    onSwipe(layer, {.mayStart = traceStart, .isFarEnough = isFarEnough, .onSwipe = tellDirection});
    return layer;
}

void PuzzleLevel::onShake(int readings, const Action& action) {
    setAccelerometerListener([this, readings, action](const Acceleration& reading) mutable {
        // A reading that is no shake leaves the count alone, so the shakes need not follow one
        // another. With 3 readings, the third shake gets past this line.
        if (!isShake(reading) || --readings > 0)
            return;
        removeAccelerometerListener();
        action();
    });
}

void PuzzleLevel::slideByTilt(DisplayObject* object, double left, double right) {
    // A tilt of 0.5 g moves the object 1.5 points to the left in a tick, and -0.5 g as far to the
    // right.
    object->x = std::max(left, std::min(right, object->x - TILT_SPEED * acceleration().x));
}

}  // namespace quarnith
