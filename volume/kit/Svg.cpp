/*
 * Builds SVG text in which (0, 0) is the middle of the picture. The shape methods turn a Paint and
 * some geometry into one element, and markup() appends it to a body that grows call by call.
 * picture() then wraps the body in an svg element and hands it over as a Node. The free functions
 * at the end choose a size that leaves room for the stroke, draw their shape and, for lines and
 * arrows, move the result into place.
 */
#include "kit/Svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace volume {
namespace {

std::string attribute(const std::string& name, const std::string& value) {
    return ' ' + name + "=\"" + value + '"';
}

std::string attribute(const std::string& name, double value) { return attribute(name, decimal(value)); }

// A missing fill is written as "none", because SVG would otherwise fill the shape with black, even
// an open line. A single dash number serves for both dash and gap: a width of 4 gives 10 on, 10
// off, and the round caps then eat 4 of the gap.
std::string attributes(const Paint& paint) {
    std::string all = attribute("fill", paint.fill ? hex(*paint.fill) : "none");
    if (paint.opacity != 1) all += attribute("fill-opacity", paint.opacity);
    if (paint.stroke) all += attribute("stroke", hex(*paint.stroke)) + attribute("stroke-width", paint.width);
    if (paint.dashed) all += attribute("stroke-dasharray", decimal(2.5 * paint.width));
    return all;
}

// The empty string marks the first point, which gets the M: (0, 0) and (10, 5) give "M0 0 L10 5".
std::string pathThrough(const std::vector<Point>& points) {
    std::string data;
    for (const Point point : points)
        data += (data.empty() ? "M" : " L") + decimal(point.x) + ' ' + decimal(point.y);
    return data;
}

// The width has a default even when there is no stroke, so it counts only together with one.
double strokeWidth(const Paint& paint) { return paint.stroke ? paint.width : 0; }

/// Room for `points` and `margin` around each, centred on (0, 0).
Size roomFor(const std::vector<Point>& points, double margin) {
    Size room;
    for (const Point point : points) {
        // The distance is doubled because the room must reach equally far to both sides of the
        // middle. A point at x = -30 with a margin of 2 asks for a width of 64.
        room.width = std::max(room.width, 2 * std::ceil(std::abs(point.x) + margin));
        room.height = std::max(room.height, 2 * std::ceil(std::abs(point.y) + margin));
    }
    return room;
}

Point halved(Point point) { return {point.x / 2, point.y / 2}; }

}  // namespace

Paint solid(Color color) { return {.fill = color, .stroke = darker(color)}; }

Paint pen(Color color, double width) { return {.stroke = color, .width = width}; }

Svg& Svg::rect(Rect box, const Paint& paint, double radius) {
    return markup("<rect" + attribute("x", box.x) + attribute("y", box.y) + attribute("width", box.width) +
                  attribute("height", box.height) + attribute("rx", radius) + attributes(paint) + "/>");
}

Svg& Svg::ellipse(Point centre, Size size, const Paint& paint) {
    return markup("<ellipse" + attribute("cx", centre.x) + attribute("cy", centre.y) +
                  attribute("rx", size.width / 2) + attribute("ry", size.height / 2) + attributes(paint) +
                  "/>");
}

Svg& Svg::circle(Point centre, double radius, const Paint& paint) {
    return ellipse(centre, {2 * radius, 2 * radius}, paint);
}

Svg& Svg::polyline(const std::vector<Point>& points, const Paint& paint) {
    return path(pathThrough(points), paint);
}

Svg& Svg::polygon(const std::vector<Point>& corners, const Paint& paint) {
    return path(pathThrough(corners) + " Z", paint);
}

Svg& Svg::path(const std::string& data, const Paint& paint) {
    return markup("<path" + attribute("d", data) + attributes(paint) + "/>");
}

Svg& Svg::markup(const std::string& elements) {
    // Later elements are drawn over earlier ones, so the order of calls is the order of layers.
    body_ += elements + '\n';
    return *this;
}

Node Svg::picture() const {
    // Starting the view at minus half the size puts (0, 0) in the middle: 200 by 100 gives "-100
    // -50 200 100".
    const std::string view = decimal(-size_.width / 2) + ' ' + decimal(-size_.height / 2) + ' ' +
                             decimal(size_.width) + ' ' + decimal(size_.height);
    return {.kind = Node::Kind::Picture,
            .content = "<svg" + attribute("xmlns", "http://www.w3.org/2000/svg") +
                       attribute("width", size_.width) + attribute("height", size_.height) +
                       attribute("viewBox", view) + attribute("stroke-linecap", "round") +
                       attribute("stroke-linejoin", "round") + ">\n" + body_ + "</svg>\n",
            .size = size_};
}

std::vector<Point> starCorners(double outer, double inner, Point centre) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 10; ++corner) {
        // Ten steps of 36 degrees, clockwise from the top since y grows downwards. Even corners
        // are points, odd ones notches.
        const double angle = corner * std::numbers::pi / 5;
        const double radius = corner % 2 == 0 ? outer : inner;
        corners.push_back(centre + Point{radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return corners;
}

Node box(Size size, const Paint& paint, double radius) {
    // A stroke straddles its outline, so the outline is drawn half a stroke further in; otherwise
    // the picture's edge would cut off the outer half.
    return Svg(size).rect(Rect::centred(size).grown(-strokeWidth(paint) / 2), paint, radius).picture();
}

Node disc(double diameter, const Paint& paint) {
    return Svg({diameter, diameter}).circle({}, (diameter - strokeWidth(paint)) / 2, paint).picture();
}

Node polygon(const std::vector<Point>& corners, const Paint& paint) {
    // Half a stroke is margin enough because picture() asks for round joins, which don't stick out
    // as sharp ones do.
    return Svg(roomFor(corners, strokeWidth(paint) / 2)).polygon(corners, paint).picture();
}

Node line(Point from, Point to, const Paint& paint) {
    // The line runs from -end to end about its own middle. From (100, 100) to (300, 200), end is
    // (100, 50) and the picture goes to (200, 150).
    const Point end = halved(to - from);
    return Svg(roomFor({end}, paint.width))
        .polyline({Point{} - end, end}, paint)
        .picture()
        .at(halved(from + to));
}

Node arrow(Point from, Point to, const Paint& paint) {
    const Point tip = halved(to - from);
    const double heading = std::atan2(tip.y, tip.x);
    const double barbLength = 3 * paint.width;
    // Goes back from the tip, 0.6 radians to one side of the shaft. With a width of 6 the barb is
    // 18 long and ends about 15 behind the tip and 10 beside it.
    const auto barb = [&](double angle) {
        return tip - Point{barbLength * std::cos(heading + angle), barbLength * std::sin(heading + angle)};
    };
    // The tail needs no room of its own, as it mirrors the tip. The head's paint leaves out
    // `dashed`, so a dashed arrow still has a solid head.
    return Svg(roomFor({tip, barb(0.6), barb(-0.6)}, paint.width))
        .polyline({Point{} - tip, tip}, paint)
        .polyline({barb(0.6), tip, barb(-0.6)}, {.stroke = paint.stroke, .width = paint.width})
        .picture()
        .at(halved(from + to));
}

}  // namespace volume
