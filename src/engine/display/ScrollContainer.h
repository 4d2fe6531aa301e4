#pragma once

#include <optional>

#include "engine/display/Container.h"

namespace quarnith {

// A window on taller content, which is dragged up and down and glides on when it is flung.
class ScrollContainer : public Container {
public:
    explicit ScrollContainer(const Rect& area);

    Container& content() { return *_content; }

    // From the moment a touch turns into a drag until the content rests and the finger is lifted.
    bool isScrolling() const { return _dragging || _speed != 0; }

    // Once per tick.
    void advance();

private:
    void onTouched(const Touch& touch);
    void scrollBy(double distance);

    Container* _content;
    std::optional<int> _finger;
    bool _dragging = false;
    double _fingerY = 0;
    double _draggedThisTick = 0;
    double _speed = 0;  // points per tick
};

}  // namespace quarnith
