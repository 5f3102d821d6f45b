#pragma once

#include <memory>
#include <vector>

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// Draws rubber-band lines: straight, from a dot to where the pointer is now, and then from dot to dot.
class DrawLine {
public:
    /// A line belongs to its container, which anyone may empty.
    using Line = std::weak_ptr<stage::Shape>;

    static constexpr Color red = 0xFF0000;

    DrawLine() = default;
    DrawLine(const DrawLine&) = delete;
    DrawLine& operator=(const DrawLine&) = delete;

    /// Where `node`'s own origin lies in the container's coordinates.
    Point placeOf(const stage::Node& node) const;

    /// Starts a new list of lines, and leaves those of the old one where they are.
    void InitLine(double thickness, Color colour, Clip& container);
    /// Starts a line on top of the container, from whichever of `starts` (in the container's coordinates)
    /// lies nearest the pointer. It follows the pointer all over the screen or, given a `surface`, only over
    /// that.
    void StartDraw(std::vector<Point> starts, Clip* surface = nullptr);
    /// Leaves the line as it was last drawn.
    void StopLine();
    /// Stops the line started last, and leaves it running from `from` to `to`.
    void FixLine(Point from, Point to);

    /// The line started last.
    Line GetCrtLine() const { return line_; }
    void DelLine(const Line& line);
    /// Takes back the line that `StartDraw` has just added.
    void ClearLastLine();
    void ClearLines();

private:
    Clip* container_ = nullptr;
    stage::LineStyle style_;
    Line line_;
    std::vector<Line> tempLines_;
    stage::Subscription following_;
};

/// The one of `points` nearest `target`; `points` is not empty.
Point nearest(const std::vector<Point>& points, Point target);

}  // namespace Lumerind::Games
