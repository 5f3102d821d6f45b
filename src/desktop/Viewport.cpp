/*
 * Scales the stage as large as the screen allows, then keeps the whole-pixel area and the matrix
 * that converts points both ways.
 */
#include "desktop/Viewport.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Viewport::Viewport(stage::Size stageSize, int screenWidth, int screenHeight) {
    const double scale = std::min(screenWidth / stageSize.width, screenHeight / stageSize.height);
    const int width = std::max(1, static_cast<int>(std::lround(stageSize.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(stageSize.height * scale)));
    area_ = {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
    // Taken from the rounded sizes, not from `scale`, so that the stage's edges meet the area's. A
    // stage of 800 by 600 on 1920 by 1080 gives 1440 by 1080 at x 240, with both factors 1.8.
    matrix_ = {.a = width / stageSize.width,
               .d = height / stageSize.height,
               .tx = static_cast<double>(area_.x),
               .ty = static_cast<double>(area_.y)};
}

stage::Point Viewport::toStage(stage::Point pixel) const {
    return {(pixel.x - matrix_.tx) / matrix_.a, (pixel.y - matrix_.ty) / matrix_.d};
}

}  // namespace desktop
