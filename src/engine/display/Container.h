#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace quarnith {

// Owns its children and draws them in order, the last on top.
class Container : public DisplayObject {
public:
    // In the container's own space; what lies outside is neither drawn nor touched.
    std::optional<Rect> clip;

    template <class T, class... Args>
    T* add(Args&&... args) {
        T* child = new T(std::forward<Args>(args)...);
        addChild(std::unique_ptr<DisplayObject>(child));
        return child;
    }

    void addChild(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);

    // Takes an object from whichever container holds it and puts it on top here.
    void adopt(DisplayObject* object);

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* childAt(int index) const { return _children[index].get(); }
    int childIndex(const DisplayObject* child) const;

    // Takes the child out of the list and puts it back so that its index is this one.
    void setChildIndex(DisplayObject* child, int index);

    // A flattened container draws its children as they were at this moment, without visiting them.
    void flatten();
    void unflatten() { _flattened.reset(); }

    Rect localBounds() const override;

protected:
    DisplayObject* hitTestLocal(Point position, HitFilter passThrough) override;
    void draw(const Pen& pen) const override;

private:
    std::vector<std::unique_ptr<DisplayObject>> _children;
    std::unique_ptr<DrawList> _flattened;
};

}  // namespace quarnith
