#include "engine/display/ScrollContainer.h"

#include "engine/display/Quad.h"

namespace quarnith {
namespace {

constexpr double DRAG_THRESHOLD = 8;  // less is a press with an unsteady finger
constexpr double FRICTION = 0.955;
constexpr double RESTING_SPEED = 0.4;

}  // namespace

ScrollContainer::ScrollContainer(const Rect& area) {
    setPosition(area.corner());
    clip = Rect{0, 0, area.width, area.height};
    add<Quad>(*clip, 0)->setAlpha(0);  // so that a drag can start in a gap of the content
    _content = add<Container>();
    setTouchListener([this](const Touch& touch) { onTouched(touch); });
}

void ScrollContainer::onTouched(const Touch& touch) {
    const double fingerY = fromStage(touch.position).y;
    if (touch.began() && !_finger) {
        _finger = touch.id;
        _fingerY = fingerY;
        _dragging = _speed != 0;  // a touch that stops the glide presses nothing
        _speed = 0;
    } else if (_finger == touch.id && touch.moved()) {
        _dragging = _dragging || std::abs(fingerY - _fingerY) > DRAG_THRESHOLD;
        if (!_dragging)
            return;
        _draggedThisTick += fingerY - _fingerY;
        scrollBy(fingerY - _fingerY);
        _fingerY = fingerY;
    } else if (_finger == touch.id && touch.ended()) {
        _finger.reset();
        _dragging = false;
        _draggedThisTick = 0;
        if (touch.cancelled)
            _speed = 0;
    }
}

void ScrollContainer::advance() {
    if (_finger) {
        // Smoothed, since fingers are not reported in step with the ticks.
        _speed = 0.6 * _speed + 0.4 * _draggedThisTick;
        _draggedThisTick = 0;
    } else if (_speed != 0) {
        const double before = _content->y;
        scrollBy(_speed);
        _speed = (_content->y - before) * FRICTION;
    }
    if (std::abs(_speed) < RESTING_SPEED)
        _speed = 0;
}

// The content ends with as much room below it as it has above.
void ScrollContainer::scrollBy(double distance) {
    const Rect box = _content->localBounds();
    const double range = std::max(0.0, box.bottom() + box.y - clip->height);
    _content->y = std::clamp(_content->y + distance, -range, 0.0);
}

}  // namespace quarnith
