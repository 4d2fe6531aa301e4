#pragma once

#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace quarnith {

// A parameter that takes one object, a braced list, or any list of pointers to objects.
class Objects {
public:
    Objects(DisplayObject* object) : _list{object} {}
    Objects(std::initializer_list<DisplayObject*> objects) : _list(objects) {}

    template <class List, class = decltype(std::begin(std::declval<const List&>()))>
    Objects(const List& objects) : _list(std::begin(objects), std::end(objects)) {}

    std::vector<DisplayObject*>::const_iterator begin() const { return _list.begin(); }
    std::vector<DisplayObject*>::const_iterator end() const { return _list.end(); }

private:
    std::vector<DisplayObject*> _list;
};

void show(const Objects& objects);
void hide(const Objects& objects);
void setAlphas(const Objects& objects, double alpha);
void removeTouchListeners(const Objects& objects);

// Takes the objects off their parents and destroys them.
void dispose(const Objects& objects);

}  // namespace quarnith
