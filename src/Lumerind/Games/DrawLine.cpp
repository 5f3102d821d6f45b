#include "Lumerind/Games/DrawLine.h"

namespace Lumerind::Games {

void DrawLine::InitLine(double thickness, Color colour, Clip& container) {
    tempLines_.clear();
    style_ = {.width = thickness, .color = colour};
    container_ = &container;
}

void DrawLine::StartDraw(Clip* surface) {
    StopLine();
    line_ = std::static_pointer_cast<stage::Shape>(container_->addShape().shared_from_this());
    tempLines_.push_back(line_);

    const Action redraw = [this, start = container_->pointerPosition()] {
        if (const auto line = line_.lock()) {
            line->clear();
            line->drawLine(start, container_->pointerPosition(), style_);
        }
    };
    following_ = surface ? surface->on(Pointer::Move, redraw) : container_->onScreenMove(redraw);
}

void DrawLine::StopLine() { following_.cancel(); }

void DrawLine::DelLine(const Line& line) {
    const auto shape = line.lock();
    if (shape && shape->parent() == container_) container_->removeChild(*shape);
}

void DrawLine::ClearLastLine() {
    DelLine(tempLines_.back());
    tempLines_.pop_back();
}

void DrawLine::ClearLines() {
    for (const Line& line : tempLines_) DelLine(line);
}

}  // namespace Lumerind::Games
