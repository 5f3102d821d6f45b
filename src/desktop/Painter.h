#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "desktop/Canvas.h"
#include "desktop/Viewport.h"

namespace stage {
class Stage;
}

namespace desktop {

using decoding::PixelRect;

/// Paints a stage whose pictures come from `Pictures`, within the `Viewport` of a canvas.
class Painter {
public:
    /// About a frame.
    static constexpr std::chrono::milliseconds aboutAFrame{20};

    /// Starts looking for fonts in the background, so it pays to make the painter early. A screen waits no
    /// longer than `patience` for the drawings of pictures that are not ready: the last drawing of each,
    /// stretched, stands in for it, and it comes on a later screen.
    explicit Painter(std::chrono::milliseconds patience = aboutAFrame);
    ~Painter();

    /// Brings `canvas` up to date, and tells which parts it had to repaint: none for a still screen.
    /// A canvas other than that of the last call is painted whole.
    std::vector<PixelRect> paint(const stage::Stage& stage, Canvas canvas);
    /// Does the slow part of the first `paint` ahead of time: all of it for a canvas of the stage's own size,
    /// and the fonts for any other.
    void prepare(const stage::Stage& stage);
    /// Says that the canvas has lost what was painted on it.
    void invalidate();

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace desktop
