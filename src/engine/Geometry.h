#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quarnith {

using Color = std::uint32_t;  // 0xRRGGBB

constexpr double PI = 3.14159265358979323846;

constexpr double radians(double degrees) {
    return degrees * PI / 180;
}

constexpr double degrees(double radians) {
    return radians * 180 / PI;
}

// The rounding of every layout: to the nearest whole number, halves upward.
inline double nearest(double value) {
    return std::floor(value + 0.5);
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }

    // Strictly less than `tolerance` away on each axis.
    bool isNear(Point other, double tolerance) const {
        return std::abs(x - other.x) < tolerance && std::abs(y - other.y) < tolerance;
    }
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    // Rectangles that only share an edge do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    constexpr Rect unite(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    // The upright box round the mapped rectangle.
    constexpr Rect apply(const Rect& r) const {
        const Point p = apply(r.corner());
        const double ax = a * r.width, bx = b * r.width, cy = c * r.height, dy = d * r.height;
        return {p.x + std::min(ax, 0.0) + std::min(cy, 0.0),
                p.y + std::min(bx, 0.0) + std::min(dy, 0.0), std::max(ax, -ax) + std::max(cy, -cy),
                std::max(bx, -bx) + std::max(dy, -dy)};
    }

    // The map that applies `inner` first.
    constexpr Matrix operator*(const Matrix& inner) const {
        const Point t = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                t.x,
                t.y};
    }

    // Of a map that squashes everything flat the result is not finite, and lies in no rectangle.
    Point unapply(Point p) const {
        const double determinant = a * d - b * c;
        const Point q = p - Point{tx, ty};
        return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
    }
};

}  // namespace quarnith
