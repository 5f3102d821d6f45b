/*
 * Ties raw pixels, PNG bytes and packed colours to cairo.
 */
#include "desktop/Canvas.h"

namespace desktop {

using decoding::Surface;

Surface surfaceOn(Canvas canvas) {
    // Cairo borrows the pixels without copying them, so they must outlive the surface.
    return Surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(canvas.pixels),
                                                       CAIRO_FORMAT_RGB24, canvas.width, canvas.height,
                                                       canvas.stride));
}

Surface decodePng(std::string_view bytes) {
    const auto read = [](void* source, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (length > rest.size()) return CAIRO_STATUS_READ_ERROR;
        // The view doubles as the read position: what was copied is cut off its front, so the next
        // call goes on from there.
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), length));
        return CAIRO_STATUS_SUCCESS;
    };
    Surface image(cairo_image_surface_create_from_png_stream(read, &bytes));
    // Cairo reports failure by a surface in an error state, not by null.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return image;
}

void setColor(cairo_t* cairo, stage::Color color, double alpha) {
    // For 0xFF8000, a shift of 8 gives 0x80, so 128 / 255, about 0.5.
    const auto channel = [color](int shift) { return ((color >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

}  // namespace desktop
