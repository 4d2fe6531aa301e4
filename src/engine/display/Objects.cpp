/*
 * Applies one change to a whole list of objects, in list order.
 */
#include "engine/display/Objects.h"

#include "engine/display/Container.h"

namespace quarnith {

void show(const Objects& objects) {
    for (DisplayObject* object : objects)
        object->visible = true;
}

void hide(const Objects& objects) {
    for (DisplayObject* object : objects)
        object->visible = false;
}

void setAlphas(const Objects& objects, double alpha) {
    for (DisplayObject* object : objects)
        object->setAlpha(alpha);
}

void removeTouchListeners(const Objects& objects) {
    for (DisplayObject* object : objects)
        object->removeTouchListener();
}

// The pointer that removeChild returns is dropped, which destroys the object. So the objects need
// parents, and none may be listed twice or after its own ancestor.
void dispose(const Objects& objects) {
    for (DisplayObject* object : objects)
        object->parent()->removeChild(object);
}

}  // namespace quarnith
