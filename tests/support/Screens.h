#pragma once

#include <chrono>

#include "decoding/Cairo.h"
#include "desktop/Painter.h"
#include "desktop/PictureFile.h"

namespace tests {

/// Draws `picture` onto `cairo` as the screens of a window do, one after another until one shows it whole:
/// each waits about a frame for it, and the next asks again. Gives up after `patience`, and says what the
/// last screen could draw.
inline desktop::Artwork::Drawn drawnOnScreens(
    const desktop::PictureFile& picture, cairo_t* cairo,
    std::chrono::steady_clock::duration patience = std::chrono::seconds(30)) {
    using Clock = desktop::Artwork::Clock;
    const auto until = Clock::now() + patience;
    for (bool isStill = false;; isStill = true) {
        cairo_save(cairo);
        cairo_set_operator(cairo, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cairo);
        cairo_restore(cairo);
        const auto drawn = picture.drawBy(cairo, Clock::now() + desktop::Painter::aboutAFrame, isStill);
        if (drawn == desktop::Artwork::Drawn::Whole || Clock::now() >= until) return drawn;
    }
}

}  // namespace tests
