/*
 * Collects pictures of stages for viewing side by side. Each added stage is painted at double tile
 * size, saved as a PNG of its own in the sheet's directory, and kept as a reduced tile. Saving
 * lays the tiles out in rows with their captions, so it comes after the last addition.
 */
#include "Sheet.h"

#include "desktop/Bitmap.h"

namespace tests {
namespace {

constexpr int columns = 4;
constexpr int tileWidth = 640;
constexpr int tileHeight = 360;
constexpr int closeUpScale = 2;
constexpr int gap = 8;
constexpr int captionHeight = 32;
constexpr int captionSize = 22;
constexpr int cellWidth = tileWidth + gap;
constexpr int cellHeight = captionHeight + tileHeight + gap;
constexpr stage::Color paper = 0x30343A;
constexpr stage::Color ink = 0xFFFFFF;

}  // namespace

Sheet::Sheet(std::filesystem::path name) : name_(std::move(name)) {
    std::filesystem::remove_all(name_);
    std::filesystem::create_directories(name_);
}

void Sheet::add(const stage::Stage& stage, const std::string& caption) {
    desktop::Bitmap closeUp(closeUpScale * tileWidth, closeUpScale * tileHeight);
    // The painter is kept between calls but the canvas is new each time, so nothing painted
    // earlier may be taken as still there.
    painter_.invalidate();
    painter_.paint(stage, closeUp.canvas());
    // The caption is the file name, so a repeated one overwrites the earlier close-up.
    closeUp.savePng(name_ / (caption + ".png"));

    const Tile& tile = tiles_.emplace_back(Tile{decoding::makeSurface(tileWidth, tileHeight), caption});
    decoding::drawStretched(decoding::contextOn(tile.picture).get(), desktop::surfaceOn(closeUp.canvas()),
                            {0, 0, tileWidth, tileHeight});
}

void Sheet::save() const {
    const int count = static_cast<int>(tiles_.size());
    // Rounds the rows up: 5 tiles give (5 + 3) / 4 = 2 rows, hence 2600 by 808 pixels.
    desktop::Bitmap sheet(gap + columns * cellWidth, gap + (count + columns - 1) / columns * cellHeight);
    const decoding::Context context = decoding::contextOn(desktop::surfaceOn(sheet.canvas()));
    cairo_t* cairo = context.get();
    desktop::setColor(cairo, paper);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, captionSize);

    for (int index = 0; index < count; ++index) {
        const int left = gap + index % columns * cellWidth;
        const int top = gap + index / columns * cellHeight;
        // Set anew for each tile, since the picture below replaces cairo's source.
        desktop::setColor(cairo, ink);
        cairo_move_to(cairo, left, top + captionSize);
        cairo_show_text(cairo, tiles_[index].caption.c_str());
        cairo_set_source_surface(cairo, tiles_[index].picture.get(), left, top + captionHeight);
        cairo_paint(cairo);
    }
    sheet.savePng(name_.string() + ".png");
}

}  // namespace tests
