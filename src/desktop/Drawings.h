#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "desktop/Sprite.h"
#include "desktop/Viewport.h"
#include "stage/Drawn.h"

namespace desktop {

/// Makes sprites of shapes. Each keeps a raster of its own, on which only its new segments are drawn.
class Drawings {
public:
    /// `matrix` takes the shape to the screen. None if nothing of it shows.
    std::optional<Sprite> place(const stage::Shape& shape, const stage::Matrix& matrix,
                                const Viewport& viewport);
    /// Forgets the shapes whose sprites are gone.
    void trim();

private:
    struct Drawing {
        int generation = 0;
        stage::Matrix matrix;
        PixelRect screen;
        std::shared_ptr<Raster> raster;
        PixelRect box;
        std::size_t segmentsDrawn = 0;

        void makeRoom(const PixelRect& needed);
        /// Tells where it drew.
        PixelRect catchUp(const stage::Shape& shape);
    };

    std::map<std::uint64_t, Drawing> drawings_;
};

}  // namespace desktop
