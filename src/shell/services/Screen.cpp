/*
 * Gives screens short ways to fetch pictures, play sounds, add display objects and listen for
 * touches. Assets and sounds come from the attached services, so attach has to come before these
 * calls. The touch helpers build on one another: both onTouchBegan forms end in onTouch, which
 * sets a listener on each object.
 */
#include "shell/services/Screen.h"

namespace quarnith {

const Texture& Screen::texture(const std::string& name) const {
    return assets().assets.getTexture(name);
}

void Screen::play(const char* sound, std::optional<Milliseconds> longest) {
    services().soundManager().play(sound, longest);
}

Image* Screen::addImage(const std::string& name, Point position) {
    return add<Image>(texture(name), position);
}

Button* Screen::addButton(const std::string& name, Point position) {
    // The pressed picture is found by name: "closePopupBtn" needs a "closePopupBtnDown" beside it.
    return add<Button>(texture(name), texture(name + "Down"), position);
}

TextField* Screen::addText(const Rect& box, const std::string& font, double size, Color color,
                           std::string text) {
    return add<TextField>(box, assets().assets.getFont(font), size, color, std::move(text));
}

Quad* Screen::addTouchSquare(const Rect& area) {
    Quad* square = add<Quad>(area, 0x000000);
    // Transparent through its alpha alone; its visible flag is left as it was.
    square->setAlpha(0);
    return square;
}

void Screen::onTouchBegan(const Objects& objects, const Action& action) {
    // The wrapper takes an int, which selects the overload below instead of calling this one
    // again.
    onTouchBegan(objects, [action](int) { action(); });
}

void Screen::onTouchBegan(const Objects& objects, const IndexAction& action) {
    onTouch(objects, [action](int index, const Touch& touch) {
        if (touch.began())
            action(index);
    });
}

// Each object gets a copy of the listener, and with it a state of its own.
void Screen::onTouch(const Objects& objects,
                     const std::function<void(int, const Touch&)>& listener) {
    int index = 0;
    for (DisplayObject* object : objects) {
        // The index is captured by value, so three objects report 0, 1 and 2 in list order.
        // Entries must not be null.
        object->setTouchListener([listener, index](const Touch& touch) { listener(index, touch); });
        ++index;
    }
}

}  // namespace quarnith
