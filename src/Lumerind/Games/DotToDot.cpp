/*
 * Lets the child join points in order by clicks, once the gate has been opened. crtPoint_ is both
 * the index of the next point due and the number of points done, so onClick ignores any other
 * point and Check only compares that number. An accepted click fixes the line from the last dot,
 * if there is one, and starts a loose line unless the check already passes.
 */
#include "Lumerind/Games/DotToDot.h"

namespace Lumerind::Games {

namespace {

constexpr double lineThickness = 2;

}  // namespace

void Link_Points_ClickV3::InitGame(Clip& root, const Setup& setup) {
    container_ = &root;
    host_ = &root.child("host");
    mcLight_ = &root.child("mcLight");
    mcLight_->gotoAndPlay(2);
    btns_ = numberedChildren(root, setup.btnName, setup.btnCount, 1);
    gate_.closeUntilClickOn(root.child(setup.color));
    gate_.onClick(btns_, [this](int point) { onClick(point); });
    Restart();
}

void Link_Points_ClickV3::Restart() {
    Common::SetArrayEnable(btns_, true);
    crtPoint_ = 0;
    mcLight_->visible = true;
    lines_.StopLine();
    lines_.ClearLines();
    lines_.InitLine(lineThickness, DrawLine::red, *host_);
}

bool Link_Points_ClickV3::Check(int points) const {
    // With 10 points, allPoints asks for all 10, while a count of 4 passes from the fourth point
    // on.
    return crtPoint_ >= (points == allPoints ? std::ssize(btns_) : points);
}

void Link_Points_ClickV3::onClick(int point) {
    if (point != crtPoint_) return;
    ++crtPoint_;
    if (point == 0) {
        mcLight_->gotoAndStop(1);
    } else {
        Common::SetMcEnable(btns_[point], false);
    }
    // Each line runs from the middle of one point to the middle of the next, wherever they were clicked.
    const Point dot = lines_.placeOf(*btns_[point]);
    if (point > 0) lines_.FixLine(lastDot_, dot);
    lastDot_ = dot;
    // crtPoint_ already includes this click, so Check judges the state after it.
    if (point == 0 || !Check()) lines_.StartDraw({dot}, container_);
}

}  // namespace Lumerind::Games
