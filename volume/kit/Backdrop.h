#pragma once

#include "kit/Node.h"

namespace volume {

enum class Landscape { Meadow, Pond, Beach, Sea, Forest, Farm, Snow, Night, Town, Room };

/// The look of one lesson.
struct Theme {
    Landscape landscape = Landscape::Meadow;
    Color accent = colour::blue;
};

/// Every landscape has its ground (or water, or floor) from here down, and its sky (or wall) above.
inline constexpr double horizon = 560;

/// One opaque picture that covers the screen, calm in the middle.
Node backdrop(const Theme& theme);

}  // namespace volume
