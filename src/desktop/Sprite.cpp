/*
 * Paints a placed raster, or its shape filled with a tint, clipped to the requested area, and
 * numbers rasters from one counter.
 */
#include "desktop/Sprite.h"

namespace desktop {

std::uint64_t Raster::newVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

bool Sprite::looksLike(const Sprite& other) const {
    return raster == other.raster && box == other.box && alpha == other.alpha && tint == other.tint;
}

void Sprite::paint(cairo_t* cairo, const PixelRect& area) const {
    const PixelRect part = box.intersected(area);
    if (part.isEmpty()) return;
    cairo_save(cairo);
    addRectangle(cairo, part);
    cairo_clip(cairo);
    if (tint) {
        setColor(cairo, *tint, alpha);
        cairo_mask_surface(cairo, raster->pixels.get(), box.x, box.y);
    } else {
        // Opaque throughout this part, the raster can replace what lies below without blending; a
        // see-through pixel copied this way would erase it.
        if (hides(part)) cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cairo, raster->pixels.get(), box.x, box.y);
        cairo_paint_with_alpha(cairo, alpha);
    }
    cairo_restore(cairo);
}

}  // namespace desktop
