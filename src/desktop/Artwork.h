#pragma once

#include <chrono>
#include <cstddef>

#include "desktop/Canvas.h"

namespace desktop {

// Pixels, and Cairo, as the picture decoder also has them.
using decoding::addRectangle;
using decoding::areaOf;
using decoding::bytesOf;
using decoding::Context;
using decoding::contextOn;
using decoding::drawStretched;
using decoding::makeSurface;
using decoding::Owned;
using decoding::PixelRect;
using decoding::rowOf;
using decoding::Surface;
using decoding::transform;

/// A picture or a typeset text: it never changes, and can be drawn at any size and angle.
class Artwork {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Artwork() = default;

    /// Holds all that `drawBy` draws.
    virtual stage::Rect box() const = 0;
    /// What `drawBy` could draw in time.
    enum class Drawn {
        Whole,
        StandIn,  ///< Its last drawing, stretched to the place of one that is not ready.
        Nothing,  ///< It has no drawing to stand in.
    };

    /// Draws it for a screen that is to be shown by `deadline`, onto pixels that are clear where it draws:
    /// each is drawn onto a surface of its own. A drawing that isn't ready by then is on its way, or is not
    /// worth waiting for yet, and the next screen asks again. `isStill` if the screen before asked for the
    /// same.
    virtual Drawn drawBy(cairo_t* cairo, Clock::time_point deadline, bool isStill) const = 0;
    /// Roughly the memory that it holds.
    virtual std::size_t bytes() const = 0;
    /// Whether it draws only what shows of it, at any size, as quickly as at a small one. Other artwork that
    /// is blown up far is drawn small and stretched.
    virtual bool drawsAnySize() const { return false; }
};

}  // namespace desktop
