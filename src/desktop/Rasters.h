#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "desktop/Cache.h"
#include "desktop/Sprite.h"
#include "desktop/Viewport.h"

namespace desktop {

/// Makes sprites of pictures and texts, and keeps their rasters from one movie to the next.
class Rasters {
public:
    /// `artwork`, stretched by `scale`, within a node that `matrix` takes to the screen. Its position is
    /// snapped to whole pixels. None if nothing of it shows. A drawing that isn't ready by `deadline` is
    /// ordered, and meanwhile the artwork's last raster stands in for it, stretched.
    std::optional<Sprite> place(const std::shared_ptr<const Artwork>& artwork, stage::Size scale,
                                const stage::Matrix& matrix, const Viewport& viewport,
                                Artwork::Clock::time_point deadline);
    void trim();

private:
    /// The artwork, how it is scaled and turned, and the part of the result that is wanted.
    using Recipe = std::tuple<const Artwork*, std::array<double, 4>, PixelRect>;

    Cache<Recipe, Raster> natural_{12 * megabyte};
    /// Of nodes that are scaled or turned. An animation makes many, which must not push the others out.
    Cache<Recipe, Raster> transformed_{2 * megabyte};
    /// Of each artwork, the last raster that was not provisional, while it lasts.
    std::map<const Artwork*, std::weak_ptr<const Raster>> last_;
    Artwork::Clock::time_point deadline_;
    std::uint64_t screen_ = 0;  ///< Counts the deadlines.
};

}  // namespace desktop
