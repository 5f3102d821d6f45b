/*
 * Wraps Cairo's image surfaces and contexts, with rectangles and matrices in the program's own
 * types.
 */
#include "decoding/Cairo.h"

namespace decoding {

Surface makeSurface(int width, int height, cairo_format_t format) {
    return Surface(cairo_image_surface_create(format, width, height));
}

PixelRect areaOf(const Surface& surface) {
    return {0, 0, cairo_image_surface_get_width(surface.get()),
            cairo_image_surface_get_height(surface.get())};
}

std::size_t bytesOf(const Surface& surface) {
    // The stride counts any padding at the end of a row, which width times pixel size would miss.
    // The cast comes before the product, so that is not computed in `int`.
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) * areaOf(surface).height;
}

Context contextOn(const Surface& surface, const PixelRect& place) {
    Context context(cairo_create(surface.get()));
    // With `place.x` at 100, what is drawn at x = 100 lands in column 0.
    cairo_translate(context.get(), -place.x, -place.y);
    return context;
}

void transform(cairo_t* cairo, const stage::Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cairo, &converted);
}

void addRectangle(cairo_t* cairo, const PixelRect& rect) {
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
}

void drawStretched(cairo_t* cairo, const Surface& image, const stage::Rect& box) {
    const PixelRect whole = areaOf(image);
    // An empty image would make the scale below a division by zero.
    if (whole.isEmpty()) return;
    cairo_save(cairo);
    // From here on one unit is one image pixel: an image 50 wide in a box 200 wide gets a = 4, so
    // filling `whole` covers the box.
    transform(cairo,
              {.a = box.width / whole.width, .d = box.height / whole.height, .tx = box.x, .ty = box.y});
    cairo_set_source_surface(cairo, image.get(), 0, 0);
    // Padding keeps the edge of an opaque image opaque.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    addRectangle(cairo, whole);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

}  // namespace decoding
