#pragma once

#include <cstddef>

#include "desktop/Cairo.h"

namespace desktop {

/// A picture or a typeset text: it never changes, and can be drawn at any size and angle.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// Holds all that `draw` draws.
    virtual stage::Rect box() const = 0;
    /// Onto pixels that are clear where it draws: each is drawn onto a surface of its own.
    virtual void draw(cairo_t* cairo) const = 0;
    /// Roughly the memory that it holds.
    virtual std::size_t bytes() const = 0;
};

}  // namespace desktop
