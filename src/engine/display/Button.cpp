#include "engine/display/Button.h"

namespace quarnith {

Button::Button(const Texture& up, const Texture& down, Point position)
    : _up(up), _down(down), _face(add<Image>(up)) {
    setPosition(position);
    setTouchListener([this](const Touch& touch) { onTouched(touch); });
}

void Button::onTouched(const Touch& touch) {
    if (touch.began() && enabled && !_finger)
        _finger = touch.id;
    if (_finger != touch.id)
        return;

    const bool over = enabled && stageBounds().contains(touch.position);
    showPressed(over && !touch.ended());
    if (touch.ended())
        _finger.reset();
    if (over && touch.lifted())
        triggered.dispatch();
}

void Button::showPressed(bool pressed) {
    _face->setTexture(pressed ? _down : _up);
    // With one picture for both states, the press shows as a shade.
    _face->color = pressed && &_down == &_up ? 0xB4B4B4 : 0xFFFFFF;
}

}  // namespace quarnith
