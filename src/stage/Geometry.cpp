/*
 * The arithmetic of boxes and matrices behind placing, bounding and hit testing. A transform
 * becomes a matrix, matrices multiply from parent to child, and an inverse leads from the outer
 * coordinates back to the inner ones.
 */
#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

Rect Rect::spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::intersects(const Rect& other) const {
    // Boxes that merely touch count as intersecting, as edges belong to the box.
    return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
}

Rect Rect::united(const Rect& other) const {
    return spanning({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Point Rect::nearest(Point point) const {
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Matrix Matrix::of(const Transform& transform) {
    // The names bind by position, so they must follow the order of the fields in `Transform`.
    const auto [x, y, scaleX, scaleY, rotation] = transform;
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = rotation * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Rect diagonal =
        Rect::spanning(apply(Point{rect.x, rect.y}), apply(Point{rect.right(), rect.bottom()}));
    // Without rotation, two opposite corners span the whole image. With it, all four are needed: a
    // square turned by 45 degrees has one diagonal upright, which alone would give a box of no
    // width.
    if (b == 0 && c == 0) return diagonal;
    return diagonal.united(
        Rect::spanning(apply(Point{rect.right(), rect.y}), apply(Point{rect.x, rect.bottom()})));
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // Also refuses infinite, NaN and subnormal determinants, which would spoil the divisions
    // below.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    // The inner offset passes through the outer matrix: under a scale of 2, an inner offset of 5
    // adds 10 to the outer one.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace stage
