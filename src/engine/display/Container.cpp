/*
 * Children sit in one owned list in drawing order, with a pointer back to their container that is
 * set on entry and cleared on removal. Drawing walks the list forwards and hit testing walks it
 * backwards, so the child on top is asked first. A flattened container replays a recording instead
 * of drawing its children, while bounds and touches still go by the live list.
 */
#include "engine/display/Container.h"

#include <cassert>

namespace quarnith {

void Container::addChild(std::unique_ptr<DisplayObject> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    const auto place = _children.begin() + childIndex(child);
    std::unique_ptr<DisplayObject> removed = std::move(*place);
    _children.erase(place);
    removed->_parent = nullptr;
    return removed;
}

void Container::adopt(DisplayObject* object) {
    addChild(object->parent()->removeChild(object));
}

// The search does not stop at the end of the list, so the child must belong to this container.
int Container::childIndex(const DisplayObject* child) const {
    assert(child->parent() == this);
    int index = 0;
    while (childAt(index) != child)
        ++index;
    return index;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    std::unique_ptr<DisplayObject> moved = removeChild(child);
    // Removal cleared the parent. The clamp uses the shortened list: of three children, index 5
    // becomes 2, the top.
    moved->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Container::flatten() {
    constexpr Rect EVERYWHERE{-1e6, -1e6, 2e6, 2e6};
    // An old recording would otherwise be replayed into the new one.
    unflatten();
    auto recording = std::make_unique<DrawList>();
    draw({recording.get(), EVERYWHERE});
    _flattened = std::move(recording);
}

Rect Container::localBounds() const {
    if (_children.empty())
        return {};
    Rect box = _children.front()->bounds();
    for (const auto& child : _children)
        box = box.unite(child->bounds());
    return clip ? box.intersection(*clip) : box;
}

DisplayObject* Container::hitTestLocal(Point position, HitFilter passThrough) {
    if (clip && !clip->contains(position))
        return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        if (DisplayObject* hit = childAt(i)->hitTest(position, passThrough))
            return hit;
    }
    return nullptr;
}

void Container::draw(const Pen& pen) const {
    Pen inner = pen;
    // The pen's matrix already includes this container's transform. Intersecting means that a
    // nested clip can narrow the area but not widen it.
    if (clip)
        inner.clip = pen.clip.intersection(pen.matrix.apply(*clip));
    if (_flattened)
        return inner.replay(*_flattened);
    for (const auto& child : _children)
        child->render(inner);
}

}  // namespace quarnith
