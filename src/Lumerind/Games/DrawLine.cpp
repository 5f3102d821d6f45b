/*
 * Keeps one rubber band in `line_` and, in `tempLines_`, weak references to the lines started
 * since `InitLine`. `InitLine` comes first, since it sets the container and the style that drawing
 * uses. `StartDraw` then redraws the band as the pointer moves, until `StopLine` or `FixLine`
 * cancels the subscription.
 */
#include "Lumerind/Games/DrawLine.h"

#include <algorithm>
#include <cmath>

namespace Lumerind::Games {

Point nearest(const std::vector<Point>& points, Point target) {
    return *std::ranges::min_element(
        points, {}, [target](Point point) { return std::hypot(point.x - target.x, point.y - target.y); });
}

// Maps the node's origin to the screen and from there into the container. A container matrix
// without an inverse counts as the identity, which leaves screen coordinates.
Point DrawLine::placeOf(const stage::Node& node) const {
    const stage::Matrix outer = container_->screenMatrix().inverse().value_or(stage::Matrix{});
    return (outer * node.screenMatrix()).apply(Point{0, 0});
}

void DrawLine::InitLine(double thickness, Color colour, Clip& container) {
    tempLines_.clear();
    style_ = {.width = thickness, .color = colour};
    container_ = &container;
}

void DrawLine::StartDraw(std::vector<Point> starts, Clip* surface) {
    StopLine();
    line_ = std::static_pointer_cast<stage::Shape>(container_->addShape().shared_from_this());
    tempLines_.push_back(line_);

    const Action redraw = [this, starts = std::move(starts)] {
        if (const auto line = line_.lock()) {
            const Point pointer = container_->pointerPosition();
            line->clear();
            line->drawLine(nearest(starts, pointer), pointer, style_);
        }
    };
    following_ = surface ? surface->on(Pointer::Move, redraw) : container_->onScreenMove(redraw);
}

void DrawLine::StopLine() { following_.cancel(); }

void DrawLine::FixLine(Point from, Point to) {
    StopLine();
    if (const auto line = line_.lock()) {
        line->clear();
        line->drawLine(from, to, style_);
    }
}

// A line already gone, or no longer in the container, is passed over, so `ClearLines` may meet
// lines deleted singly before.
void DrawLine::DelLine(const Line& line) {
    const auto shape = line.lock();
    if (shape && shape->parent() == container_) container_->removeChild(*shape);
}

// The list must not be empty.
void DrawLine::ClearLastLine() {
    DelLine(tempLines_.back());
    tempLines_.pop_back();
}

void DrawLine::ClearLines() {
    for (const Line& line : tempLines_) DelLine(line);
}

}  // namespace Lumerind::Games
