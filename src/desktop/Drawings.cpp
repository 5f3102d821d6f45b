/*
 * Keeps one raster per shape and strokes onto it just the segments added since the last call, so a
 * growing line drawing isn't redrawn from its start. Placing a shape finds its visible pixels,
 * enlarges the raster to hold them, then draws what is new. The returned sprite shares that raster
 * and names the area just touched.
 */
#include "desktop/Drawings.h"

#include <span>

namespace desktop {
namespace {

/// Spare room around a drawing that has begun to grow, so that it seldom needs a new raster.
constexpr int roomToGrow = 256;
/// A segment larger than this, in pixels, is left out: Cairo's coordinates would overflow.
constexpr int maxSegmentSide = 100'000;

PixelRect pixelsOf(const stage::Rect& box, const stage::Matrix& matrix) {
    return PixelRect::around(matrix.apply(box)).grown(1);
}

}  // namespace

std::optional<Sprite> Drawings::place(const stage::Shape& shape, const stage::Matrix& matrix,
                                      const Viewport& viewport) {
    if (!shape.box() || !matrix.inverse()) return std::nullopt;
    const PixelRect needed = pixelsOf(*shape.box(), matrix).intersected(viewport.area());
    if (needed.isEmpty()) return std::nullopt;

    Drawing& drawing = drawings_[shape.id()];
    // Old pixels can't be reused under another matrix, screen area or generation, so the entry
    // starts again and all segments are redrawn.
    if (drawing.generation != shape.generation() || drawing.matrix != matrix ||
        drawing.screen != viewport.area()) {
        drawing = {.generation = shape.generation(), .matrix = matrix, .screen = viewport.area()};
    }
    drawing.makeRoom(needed);
    return Sprite{.raster = drawing.raster, .box = drawing.box, .fresh = drawing.catchUp(shape)};
}

void Drawings::trim() {
    // A count of 1 means that no sprite still holds the raster; a shape placed again later is
    // redrawn in full.
    std::erase_if(drawings_, [](const auto& entry) { return entry.second.raster.use_count() == 1; });
}

void Drawings::Drawing::makeRoom(const PixelRect& needed) {
    if (box.contains(needed)) return;
    const PixelRect larger = raster ? needed.grown(roomToGrow).intersected(screen) : needed;
    Surface pixels = makeSurface(larger.width, larger.height);
    // Segments already counted are not stroked again, so their pixels must be carried over.
    if (raster) Sprite{.raster = raster, .box = box}.paint(contextOn(pixels, larger).get(), box);
    raster = std::make_shared<Raster>(Raster{std::move(pixels)});
    box = larger;
}

PixelRect Drawings::Drawing::catchUp(const stage::Shape& shape) {
    const auto added = std::span(shape.segments()).subspan(segmentsDrawn);
    if (added.empty()) return {};
    // Skipped segments count too: with 10 drawn of 12, the last two are handled once, visible or
    // not.
    segmentsDrawn += added.size();
    raster->version = Raster::newVersion();

    const Context context = contextOn(raster->pixels, box);
    cairo_t* pen = context.get();
    transform(pen, matrix);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    PixelRect touched;
    for (const stage::Segment& segment : added) {
        const PixelRect pixels = pixelsOf(segment.box(), matrix);
        if (pixels.intersected(box).isEmpty() || std::max(pixels.width, pixels.height) > maxSegmentSide)
            continue;
        setColor(pen, segment.style.color);
        cairo_set_line_width(pen, segment.style.width);
        cairo_move_to(pen, segment.from.x, segment.from.y);
        cairo_line_to(pen, segment.to.x, segment.to.y);
        cairo_stroke(pen);
        touched = touched.united(pixels);
    }
    return touched;
}

}  // namespace desktop
