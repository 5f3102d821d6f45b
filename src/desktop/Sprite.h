#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "decoding/Cairo.h"
#include "desktop/Artwork.h"

namespace desktop {

/// Something drawn at the size and angle that it has on screen, so that painting it is a plain copy.
struct Raster {
    Surface pixels;
    PixelRect core;                         ///< A block of it that is wholly opaque, perhaps an empty one.
    std::shared_ptr<const Artwork> source;  ///< Held so that no other artwork can take its address.
    bool isBlownUp = false;  ///< Costs as much to make as a whole screen, however little of it shows.
    /// Made while the artwork's drawing was not ready: what shows of it is `standIn` stretched, if anything,
    /// and it is made again for the next screen.
    bool isProvisional = false;
    std::shared_ptr<const Raster> standIn;
    std::uint64_t screen = 0;  ///< The one for which it was made, counted by `Rasters`.
    stage::Matrix pose;  ///< From the artwork's own units to these pixels, but for the offset of `part`.
    PixelRect part;      ///< Where these pixels lie in the posed artwork.
    std::uint64_t version = newVersion();  ///< Names these very pixels.

    static std::uint64_t newVersion();

    std::size_t bytes() const { return bytesOf(pixels) + (source ? source->bytes() : 0); }
};

/// A raster in its place on screen.
struct Sprite {
    /// The node that it shows, and whether it is that node's halo.
    using Id = std::pair<std::uint64_t, bool>;

    std::shared_ptr<const Raster> raster;
    PixelRect box;
    PixelRect fresh;  ///< Where the raster itself has been drawn on since the last display list.
    Id id;
    double alpha = 1;
    std::optional<stage::Color> tint;

    /// The part of the screen that it hides for certain.
    PixelRect core() const { return alpha == 1 ? raster->core.moved(box.x, box.y) : PixelRect{}; }
    bool hides(const PixelRect& area) const { return core().contains(area); }
    bool looksLike(const Sprite& other) const;
    /// Paints the part of it that lies in `area`.
    void paint(cairo_t* cairo, const PixelRect& area) const;
};

/// All that shows of a scene, topmost first.
using DisplayList = std::vector<Sprite>;

}  // namespace desktop
