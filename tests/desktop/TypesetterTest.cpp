#include "desktop/Typesetter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Drawing.h"

namespace tests {
namespace {

using desktop::Artwork;
using desktop::Context;
using desktop::Surface;

/// `artwork` stretched to `width` by `height` pixels, with a clear pixel around it; given a quarter turn
/// clockwise if `turned`.
Surface lettered(const Artwork& artwork, int width, int height, bool turned) {
    const stage::Rect own = artwork.box();
    Surface drawn =
        turned ? desktop::makeSurface(height + 2, width + 2) : desktop::makeSurface(width + 2, height + 2);
    const Context context = desktop::contextOn(drawn);
    if (turned) {
        cairo_translate(context.get(), height + 2, 0);
        // Exactly: cairo_rotate would leave a trace of the cosine.
        const cairo_matrix_t quarter{0, 1, -1, 0, 0, 0};
        cairo_transform(context.get(), &quarter);
    }
    cairo_translate(context.get(), 1, 1);
    cairo_scale(context.get(), width / own.width, height / own.height);
    cairo_translate(context.get(), -own.x, -own.y);
    artwork.draw(context.get());
    cairo_surface_flush(drawn.get());
    return drawn;
}

TEST(Typesetter, ATurnedTextIsItsUprightDrawingTurnedAndCountsWhatItKeeps) {
    desktop::Typesetter typesetter;
    const stage::TextStyle style{.box = {1000, 300}, .size = 100, .color = 0xC03020};
    for (const char* text : {"🐸 8 🌼", "88 国\n🍎"}) {
        const auto artwork = typesetter.set(text, style);
        const std::size_t laidOut = artwork->bytes();
        // At several sizes in turn, stretched unevenly, so that each must be drawn anew and a mix-up of
        // width and height shows.
        for (const auto& [across, down] : {std::pair{0.5, 0.7}, {1.0, 0.4}, {0.3, 0.3}}) {
            const int width = static_cast<int>(std::lround(artwork->box().width * across));
            const int height = static_cast<int>(std::lround(artwork->box().height * down));
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(width) + "x" + std::to_string(height));
            const Surface upright = lettered(*artwork, width, height, false);
            const Surface turned = lettered(*artwork, width, height, true);
            int inked = 0;
            int differing = 0;
            for (int y = 0; y < height + 2; ++y) {
                for (int x = 0; x < width + 2; ++x) {
                    const std::uint32_t pixel = desktop::rowOf<std::uint32_t>(upright, y)[x];
                    inked += pixel != 0;
                    differing += desktop::rowOf<std::uint32_t>(turned, x)[height + 1 - y] != pixel;
                }
            }
            EXPECT_GT(inked, width * height / 20);
            EXPECT_EQ(differing, 0);
            EXPECT_GE(artwork->bytes(), laidOut + desktop::bytesOf(upright));
        }
        // Upright, this text would fill 400 MB: it is drawn without being kept.
        const Surface huge = desktop::makeSurface(1, 1);
        const Context context = desktop::contextOn(huge);
        cairo_scale(context.get(), 1e4 / artwork->box().width, 1e4 / artwork->box().height);
        cairo_rotate(context.get(), 0.5);
        artwork->draw(context.get());
        EXPECT_LT(artwork->bytes(), laidOut + 20 * desktop::megabyte);
    }
}

}  // namespace
}  // namespace tests
