#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "decoding/Canvas.h"

// Cairo in this program's terms.
namespace decoding {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// Starts transparent.
Surface makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
PixelRect areaOf(const Surface& surface);
std::size_t bytesOf(const Surface& surface);

/// One row of a surface, whose format must have pixels of type `Pixel`.
template <class Pixel>
std::span<Pixel> rowOf(const Surface& surface, int y) {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface.get()) + y * stride),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface.get()))};
}

/// Draws on `surface`, whose top left pixel has the coordinates of that of `place`.
Context contextOn(const Surface& surface, const PixelRect& place = {});
void transform(cairo_t* cairo, const stage::Matrix& matrix);
void addRectangle(cairo_t* cairo, const PixelRect& rect);
/// Fills `box` with the whole of `image`, smoothly resampled.
void drawStretched(cairo_t* cairo, const Surface& image, const stage::Rect& box);

}  // namespace decoding
