/*
 * Does the arithmetic of pixel blocks on their edges, and turns these back into a position and
 * size in `between`.
 */
#include "decoding/Canvas.h"

#include <algorithm>
#include <cmath>

namespace decoding {
namespace {

/// Leaves room to add a few coordinates without overflow.
constexpr double farthest = 1 << 27;

int confined(double coordinate) {
    // Converting a double that `int` cannot hold is undefined, so it is confined first. `fmax`
    // passes over a NaN, which thus becomes `-farthest`.
    return static_cast<int>(std::fmin(std::fmax(coordinate, -farthest), farthest));
}

PixelRect between(int left, int top, int right, int bottom) {
    // Blocks that don't meet give the all-zero block, not a negative size.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

PixelRect PixelRect::around(const stage::Rect& rect) {
    // Rounds outwards: from 1.2 to 3.1 becomes left 1 and right 4, a width of 3.
    return between(confined(std::floor(rect.x)), confined(std::floor(rect.y)),
                   confined(std::ceil(rect.right())), confined(std::ceil(rect.bottom())));
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

PixelRect PixelRect::united(const PixelRect& other) const {
    // An empty block must not count, or its corner would stretch the union.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

}  // namespace decoding
