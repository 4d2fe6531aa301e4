/*
 * Places an object in its parent's space, draws it there and finds what a touch hits. The matrix
 * is built afresh from the fields at each call, so they can be changed directly with nothing to
 * refresh. Rendering multiplies matrices on the way down and hit testing undoes them, and the
 * shape itself is left to the virtual draw and hitTestLocal.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Container.h"

namespace quarnith {

DisplayObject::~DisplayObject() {
    // Watches share this cell and may outlive the object; from here on they find null.
    if (_watchCell)
        *_watchCell = nullptr;
}

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    // The position must be worked out before the pivot changes, as the transform depends on both.
    // An unscaled 100 by 40 object at (10, 10) with no pivot moves to (60, 30) with pivot (50,
    // 20), so its corner stays at (10, 10).
    setPosition(transform().apply(center));
    pivotX = center.x;
    pivotY = center.y;
}

void DisplayObject::setRotation(double rotation) {
    // One and a half PI becomes minus half a PI.
    _rotation = std::abs(rotation) <= PI ? rotation : std::remainder(rotation, 2 * PI);
}

void DisplayObject::setWidth(double width) {
    // An object without width keeps its scale, which avoids dividing by zero.
    if (const double own = localBounds().width; own > 0)
        scaleX = width / own;
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        scaleY = height / own;
}

Matrix DisplayObject::transform() const {
    const double cosine = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sine = _rotation == 0 ? 0 : std::sin(_rotation);
    Matrix m{scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine};
    // The shift is chosen so that the matrix takes the pivot exactly to (x, y).
    m.tx = x - m.a * pivotX - m.c * pivotY;
    m.ty = y - m.b * pivotX - m.d * pivotY;
    return m;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Watch<DisplayObject> DisplayObject::watch() {
    if (!_watchCell)
        _watchCell = std::make_shared<DisplayObject*>(this);
    return Watch(_watchCell);
}

void DisplayObject::setTouchListener(TouchListener listener) {
    _touchListener = std::make_shared<TouchListener>(std::move(listener));
}

void DisplayObject::dispatch(const Touch& touch) {
    // The copy keeps the listener alive whatever it does to this object.
    if (const std::shared_ptr<TouchListener> listener = _touchListener)
        (*listener)(touch);
}

DisplayObject* DisplayObject::hitTest(Point position, HitFilter passThrough) {
    // A refusal here also covers the children, since a container reaches them through
    // hitTestLocal.
    if (!visible || !touchable || (passThrough && passThrough(*this)))
        return nullptr;
    return hitTestLocal(transform().unapply(position), passThrough);
}

DisplayObject* DisplayObject::hitTestLocal(Point position, HitFilter) {
    return localBounds().contains(position) ? this : nullptr;
}

void DisplayObject::render(const Pen& parentPen) const {
    if (!visible || _alpha == 0)
        return;
    Pen pen = parentPen;
    pen.matrix = parentPen.matrix * transform();
    pen.alpha *= _alpha;
    if (glow)
        drawGlow(pen);
    draw(pen);
}

// Faint copies of the shape all round it make a soft halo with no pass or texture of its own.
void DisplayObject::drawGlow(const Pen& pen) const {
    constexpr int COPIES = 12;
    for (int i = 0; i < COPIES; ++i) {
        const double reach = i % 2 == 0 ? 1.2 : 2.2;
        Pen copy = pen;
        // The shift is added after scaling and turning, so the halo is equally wide round a large
        // or a small object.
        copy.matrix.tx += reach * std::cos(2 * PI * i / COPIES);
        copy.matrix.ty += reach * std::sin(2 * PI * i / COPIES);
        copy.alpha *= 0.3;
        copy.silhouette = true;
        draw(copy);
    }
}

}  // namespace quarnith
