#pragma once

#include <string_view>

#include "decoding/Cairo.h"

// Pixels and Cairo as only the player has them.
namespace desktop {

/// A view of someone else's pixels: 32 bits each, 0x..RRGGBB, the top row first.
struct Canvas {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< Bytes from one row to the next.

    decoding::PixelRect area() const { return {0, 0, width, height}; }

    friend bool operator==(const Canvas&, const Canvas&) = default;
};

decoding::Surface surfaceOn(Canvas canvas);
/// Null if `bytes` are not a sound PNG.
decoding::Surface decodePng(std::string_view bytes);
void setColor(cairo_t* cairo, stage::Color color, double alpha = 1);

}  // namespace desktop
