#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/Geometry.h"

namespace decoding {

/// What memory, and so a number of pixels, is counted in.
inline constexpr std::size_t megabyte = 1 << 20;

/// A block of whole pixels. `right()` and `bottom()` lie just outside it.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The pixels that `rect` touches. What lies far beyond any screen is cut off.
    static PixelRect around(const stage::Rect& rect);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t area() const { return std::int64_t{width} * height; }

    bool contains(const PixelRect& other) const { return intersected(other) == other; }
    PixelRect intersected(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;
    PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    PixelRect grown(int margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend auto operator<=>(const PixelRect&, const PixelRect&) = default;
};

}  // namespace decoding
