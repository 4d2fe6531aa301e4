#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/Watch.h"
#include "engine/input/Touch.h"
#include "engine/render/Pen.h"

namespace quarnith {

class Container;
class DisplayObject;

// Whether a touch passes through an object as if it were not there.
using HitFilter = bool (*)(const DisplayObject&);

// Something on the stage. Its parent owns it.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // The pivot, a point of the object itself, stands at (x, y) in the parent; the object is scaled
    // and turned about it. A negative scale mirrors.
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double pivotX = 0, pivotY = 0;

    // Hidden and untouchable objects take no touches; an object at alpha 0 does.
    bool visible = true;
    bool touchable = true;
    bool glow = false;  // a thin white halo

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // Moves the pivot to the centre; the object stays where it is.
    void centerPivot();

    // Move the object so that this point of its bounds, as it is turned and scaled now, is here.
    void setCorner(Point corner) { setPosition(position() + corner - bounds().corner()); }
    void setCenter(Point center) { setPosition(position() + center - bounds().center()); }

    // Kept between 0 and 1.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }

    // Radians, clockwise; kept within half a turn either way.
    double rotation() const { return _rotation; }
    void setRotation(double rotation);

    // The upright box round the object: in its own space, in its parent's and on the stage.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }

    // Of `bounds`; the setters scale an unturned object.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    Matrix transform() const;
    Point fromStage(Point position) const { return stageTransform().unapply(position); }

    Container* parent() const { return _parent; }
    Watch<DisplayObject> watch();

    // An object has one listener at a time. A listener may replace or remove itself, or dispose of
    // its object, while it runs.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { _touchListener.reset(); }
    bool hasTouchListener() const { return _touchListener != nullptr; }
    void dispatch(const Touch& touch);

    // The topmost object that takes a touch at this point of the parent's space.
    DisplayObject* hitTest(Point position, HitFilter passThrough = nullptr);
    void render(const Pen& parentPen) const;

protected:
    virtual DisplayObject* hitTestLocal(Point position, HitFilter passThrough);
    virtual void draw(const Pen& pen) const = 0;

private:
    friend class Container;

    Matrix stageTransform() const;
    void drawGlow(const Pen& pen) const;

    double _alpha = 1;
    double _rotation = 0;
    Container* _parent = nullptr;
    std::shared_ptr<DisplayObject*> _watchCell;
    std::shared_ptr<TouchListener> _touchListener;
};

}  // namespace quarnith
