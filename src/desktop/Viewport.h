#pragma once

#include "decoding/Canvas.h"
#include "stage/Geometry.h"

namespace desktop {

using decoding::PixelRect;

/// Where the stage lies on a screen: scaled to fit, centred, and on whole pixels. The rest is black bars.
class Viewport {
public:
    Viewport(stage::Size stageSize, int screenWidth, int screenHeight);

    const PixelRect& area() const { return area_; }
    /// From stage coordinates to screen pixels.
    const stage::Matrix& matrix() const { return matrix_; }

    stage::Point toScreen(stage::Point point) const { return matrix_.apply(point); }
    /// A pixel of the bars gives a point outside the stage.
    stage::Point toStage(stage::Point pixel) const;

private:
    PixelRect area_;
    stage::Matrix matrix_;
};

}  // namespace desktop
