/*
 * Holds the palette that the drawing code shares, as 0xRRGGBB constants, and derives tints and
 * shades from it by blending towards white or black.
 */
#pragma once

#include "stage/Geometry.h"

namespace volume {

using stage::Color;

/// The colours of the whole volume.
namespace colour {
inline constexpr Color ink = 0x2F3A56;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color cream = 0xFFF6DC;
inline constexpr Color mist = 0xEDF3FA;
inline constexpr Color grey = 0x9AA7BD;
inline constexpr Color red = 0xEF5350;
inline constexpr Color orange = 0xFF9838;
inline constexpr Color yellow = 0xFFD23F;
inline constexpr Color green = 0x4CB963;
inline constexpr Color teal = 0x22B3AA;
inline constexpr Color blue = 0x3F8FEA;
inline constexpr Color purple = 0x9570DB;
inline constexpr Color pink = 0xF272AC;
inline constexpr Color brown = 0xA9744A;
}  // namespace colour

/// `share` of the way from `from` to `to`.
Color mixed(Color from, Color to, double share);
// The default goes three quarters of the way to white: a channel of 100 becomes 216.25, rounded to
// 216.
inline Color lighter(Color color, double share = 0.75) { return mixed(color, colour::white, share); }
// The default keeps three quarters of each channel, so 100 becomes 75.
inline Color darker(Color color, double share = 0.25) { return mixed(color, 0x000000, share); }

}  // namespace volume
