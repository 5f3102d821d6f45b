#pragma once

#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "desktop/Cache.h"
#include "desktop/Sprite.h"
#include "desktop/Viewport.h"
#include "stage/Node.h"

namespace desktop {

/// Makes the sprites of glows: masks, to be painted with a tint.
class Halos {
public:
    /// The halo around `members`, as it is before the `sharedAlpha` that they all have in them.
    std::optional<Sprite> place(const stage::Glow& glow, std::span<const Sprite> members, double sharedAlpha,
                                const Viewport& viewport);
    void trim() { cache_.trim(); }

private:
    /// The version of a raster, its place within the halo, and its alpha.
    using Member = std::tuple<std::uint64_t, PixelRect, double>;
    /// The members, the halo's width and height, its radius and its strength.
    using Recipe = std::tuple<std::vector<Member>, int, int, int, double>;

    Cache<Recipe, Raster> cache_{megabyte};
};

}  // namespace desktop
