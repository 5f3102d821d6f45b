/*
 * Gives each drawn object its bounding box under a matrix and its hit test in its own coordinates.
 * A shape files its lines in runs of 32 with a box around each, and the hit test looks into a run
 * only if its box holds the point.
 */
#include "stage/Drawn.h"

#include <algorithm>
#include <cmath>

#include "stage/Platform.h"

namespace stage {
namespace {

constexpr std::size_t segmentsPerRun = 32;

}  // namespace

std::optional<Rect> Image::boxUnder(const Matrix& matrix) const {
    return matrix.apply(Rect::centred(size()));
}

bool Image::isDrawnAt(Point local) const {
    // Turns centred coordinates into fractions of the picture: at width 200, x = -100 becomes 0
    // and x = 50 becomes 0.75.
    return Rect::centred(size()).contains(local) &&
           picture()->isDrawnAt({local.x / size().width + 0.5, local.y / size().height + 0.5});
}

std::optional<Rect> TextField::boxUnder(const Matrix& matrix) const {
    return matrix.apply(Rect::centred(style_.box));
}

bool TextField::isDrawnAt(Point local) const { return Rect::centred(style_.box).contains(local); }

bool Segment::contains(Point point) const {
    const Point along = to - from;
    const Point offset = point - from;
    const double squaredLength = along.x * along.x + along.y * along.y;
    // How far along the line the nearest point lies. Clamping to 0..1 makes the ends round, and a
    // line of no length becomes a dot.
    const double share =
        squaredLength == 0 ? 0
                           : std::clamp((offset.x * along.x + offset.y * along.y) / squaredLength, 0.0, 1.0);
    return std::hypot(offset.x - share * along.x, offset.y - share * along.y) <= style.width / 2;
}

void Shape::drawLine(Point from, Point to, LineStyle style) {
    const Segment segment{from, to, style};
    const Rect box = segment.box();
    // Must come before the segment is appended: at a size of 32, the 33rd segment opens the second
    // run.
    if (segments_.size() % segmentsPerRun == 0) runBoxes_.push_back(box);
    runBoxes_.back() = runBoxes_.back().united(box);
    box_ = box_.value_or(box).united(box);
    segments_.push_back(segment);
}

void Shape::clear() {
    segments_.clear();
    runBoxes_.clear();
    box_.reset();
    ++generation_;
}

std::optional<Rect> Shape::boxUnder(const Matrix& matrix) const {
    if (!box_) return std::nullopt;
    return matrix.apply(*box_);
}

bool Shape::isDrawnAt(Point local) const {
    for (std::size_t run = 0; run < runBoxes_.size(); ++run) {
        if (!runBoxes_[run].contains(local)) continue;
        // The last run may be partly filled.
        const std::size_t end = std::min(segments_.size(), (run + 1) * segmentsPerRun);
        for (std::size_t k = run * segmentsPerRun; k < end; ++k) {
            if (segments_[k].contains(local)) return true;
        }
    }
    return false;
}

}  // namespace stage
