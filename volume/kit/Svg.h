#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Node.h"

namespace volume {

struct Paint {
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double width = 4;    ///< Of the stroke.
    double opacity = 1;  ///< Of the fill.
    bool dashed = false;
};

/// An empty place that waits for a piece.
inline constexpr Paint vacant{.fill = colour::white, .stroke = colour::blue, .dashed = true};

/// Filled, with a darker edge.
Paint solid(Color color);
/// A line only.
Paint pen(Color color, double width = 6);

/// A picture of our own. (0, 0) is its middle, and whatever lies outside its size is cut off.
class Svg {
public:
    explicit Svg(Size size) : size_(size) {}

    Svg& rect(Rect box, const Paint& paint, double radius = 0);
    Svg& ellipse(Point centre, Size size, const Paint& paint);
    Svg& circle(Point centre, double radius, const Paint& paint);
    Svg& polyline(const std::vector<Point>& points, const Paint& paint);
    Svg& polygon(const std::vector<Point>& corners, const Paint& paint);
    /// `data` is SVG path data.
    Svg& path(const std::string& data, const Paint& paint);
    /// Any other SVG elements.
    Svg& markup(const std::string& elements);

    Node picture() const;

private:
    Size size_;
    std::string body_;
};

/// The corners of a five-pointed star, one point upwards.
std::vector<Point> starCorners(double outer, double inner, Point centre = {});

// Pictures of one shape each. Points are taken from the picture's own position.
Node box(Size size, const Paint& paint, double radius = 24);
Node disc(double diameter, const Paint& paint);
Node polygon(const std::vector<Point>& corners, const Paint& paint);
/// A picture that is only as large as its line; it comes already in place, between its ends.
Node line(Point from, Point to, const Paint& paint);
Node arrow(Point from, Point to, const Paint& paint);

}  // namespace volume
