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

    const bool over = enabled && isUnder(touch.position);
    showPressed(over && !touch.ended());
    if (touch.ended())
        _finger.reset();
    if (over && touch.lifted())
        triggered.dispatch();
}

// Not when something has come to lie over the button since it was pressed.
bool Button::isUnder(Point stagePosition) {
    DisplayObject* root = this;
    while (root->parent())
        root = root->parent();
    const DisplayObject* hit = root->hitTest(stagePosition);
    return hit && hit->parent() == this;
}

void Button::showPressed(bool pressed) {
    _face->setTexture(pressed ? _down : _up);
    // With one picture for both states, the press shows as a shade.
    _face->color = pressed && &_down == &_up ? 0xB4B4B4 : 0xFFFFFF;
}

}  // namespace quarnith
