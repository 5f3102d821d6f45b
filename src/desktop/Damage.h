#pragma once

#include <vector>

#include "desktop/Sprite.h"

namespace desktop {

/// A few rectangles within `screen` that hold every pixel in which two display lists can differ.
std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after,
                                     const PixelRect& screen);

}  // namespace desktop
