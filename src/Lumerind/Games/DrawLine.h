#pragma once

#include <memory>
#include <vector>

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// Draws rubber-band lines: straight, from where the pointer was at the start to where it is now.
class DrawLine {
public:
    /// A line belongs to its container, which anyone may empty.
    using Line = std::weak_ptr<stage::Shape>;

    static constexpr Color red = 0xFF0000;

    DrawLine() = default;
    DrawLine(const DrawLine&) = delete;
    DrawLine& operator=(const DrawLine&) = delete;

    /// Starts a new list of lines, and leaves those of the old one where they are.
    void InitLine(double thickness, Color colour, Clip& container);
    /// Starts a line on top of the container. It follows the pointer all over the screen or, given a
    /// `surface`, only over that.
    void StartDraw(Clip* surface = nullptr);
    /// Leaves the line as it was last drawn.
    void StopLine();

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

}  // namespace Lumerind::Games
