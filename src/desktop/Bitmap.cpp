/*
 * Holds pixels in memory, lends them out as a canvas to paint on, and reads them back singly or as
 * a PNG.
 */
#include "desktop/Bitmap.h"

#include <stdexcept>

#include "decoding/Cairo.h"

namespace desktop {

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Canvas Bitmap::canvas() {
    return {pixels_.data(), width_, height_, width_ * static_cast<int>(sizeof(std::uint32_t))};
}

stage::Color Bitmap::at(int x, int y) const {
    // Masks off the top byte, which holds no colour: 0xFF102030 gives 0x102030.
    return pixels_.at(static_cast<std::size_t>(y) * width_ + x) & 0xFFFFFF;
}

void Bitmap::savePng(const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(surfaceOn(canvas()).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("can't write " + file.string());
    }
}

}  // namespace desktop
