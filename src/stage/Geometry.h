#pragma once

#include <cstdint>
#include <optional>

namespace stage {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect centred(Size size) { return {-size.width / 2, -size.height / 2, size.width, size.height}; }
    static Rect spanning(Point a, Point b);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    /// The point of this box that is nearest to `point`.
    Point nearest(Point point) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Where an object lies in its parent: scaled, then turned (degrees, clockwise), then moved.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;

    friend bool operator==(const Transform&, const Transform&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix of(const Transform& transform);

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The box around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// None for a matrix that flattens the plane, such as a scale of 0.
    std::optional<Matrix> inverse() const;

    /// First `inner`, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner);
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace stage
