#include "desktop/Typesetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Drawing.h"
#include "desktop/Rasters.h"

namespace tests {
namespace {

using desktop::Artwork;
using desktop::Context;
using desktop::PixelRect;
using desktop::Surface;

/// `artwork` stretched to `width` by `height` pixels, with a clear pixel around it; given a quarter turn
/// clockwise if `turned`. Only the part `window` of that is drawn, by default all.
Surface lettered(const Artwork& artwork, int width, int height, bool turned, PixelRect window = {}) {
    if (window.isEmpty())
        window = turned ? PixelRect{0, 0, height + 2, width + 2} : PixelRect{0, 0, width + 2, height + 2};
    const stage::Rect own = artwork.box();
    Surface drawn = desktop::makeSurface(window.width, window.height);
    const Context context = desktop::contextOn(drawn, window);
    if (turned) {
        cairo_translate(context.get(), height + 2, 0);
        // Exactly: cairo_rotate would leave a trace of the cosine.
        const cairo_matrix_t quarter{0, 1, -1, 0, 0, 0};
        cairo_transform(context.get(), &quarter);
    }
    cairo_translate(context.get(), 1, 1);
    cairo_scale(context.get(), width / own.width, height / own.height);
    cairo_translate(context.get(), -own.x, -own.y);
    artwork.drawBy(context.get(), {}, true);
    cairo_surface_flush(drawn.get());
    return drawn;
}

std::uint32_t at(const Surface& surface, int x, int y) {
    return desktop::rowOf<std::uint32_t>(surface, y)[x];
}

/// Resampled from a different origin, a picture may come out a step lighter or darker.
bool isNear(std::uint32_t pixel, std::uint32_t other) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF)) >
            1)
            return false;
    }
    return true;
}

TEST(Typesetter, ATurnedTextIsItsUprightDrawingTurnedAndCountsWhatItKeeps) {
    desktop::Typesetter typesetter;
    const stage::TextStyle style{.box = {1000, 300}, .size = 100, .color = 0xC03020};
    for (const char* text : {"🐸 8 🌼", "88 国\n🍎"}) {
        const auto artwork = typesetter.set(text, style);
        const std::size_t laidOut = artwork->bytes();
        // At several sizes in turn, stretched unevenly, so that each must be drawn anew and a mix-up of
        // width and height shows. A window onto its middle comes first, which needs only part of it kept.
        for (const auto& [across, down] : {std::pair{0.5, 0.7}, {1.0, 0.4}, {0.3, 0.3}}) {
            const int width = static_cast<int>(std::lround(artwork->box().width * across));
            const int height = static_cast<int>(std::lround(artwork->box().height * down));
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(width) + "x" + std::to_string(height));
            const Surface upright = lettered(*artwork, width, height, false);
            const PixelRect middle{height / 3, width * 3 / 8, height / 3, width / 4};
            for (const PixelRect& window : {middle, PixelRect{}}) {
                const Surface turned = lettered(*artwork, width, height, true, window);
                const PixelRect shown = window.isEmpty() ? desktop::areaOf(turned) : window;
                int inked = 0;
                int differing = 0;
                for (int y = shown.y; y < shown.bottom(); ++y) {
                    for (int x = shown.x; x < shown.right(); ++x) {
                        const std::uint32_t pixel = at(upright, y, height + 1 - x);
                        inked += pixel != 0;
                        differing += !isNear(at(turned, x - shown.x, y - shown.y), pixel);
                    }
                }
                EXPECT_GT(inked, shown.area() / 20);
                EXPECT_EQ(differing, 0);
            }
            EXPECT_GE(artwork->bytes(), laidOut + desktop::bytesOf(upright));
        }
        // Upright, this text would fill 400 MB: it keeps no more than it shows.
        const Surface huge = desktop::makeSurface(1, 1);
        const Context context = desktop::contextOn(huge);
        cairo_scale(context.get(), 1e4 / artwork->box().width, 1e4 / artwork->box().height);
        cairo_rotate(context.get(), 0.5);
        artwork->drawBy(context.get(), {}, true);
        EXPECT_LT(artwork->bytes(), laidOut + 20 * desktop::megabyte);
    }
}

TEST(Typesetter, AHugeTextIsAsSharpOnScreenAsItsOwnDrawingAtEveryAngle) {
    desktop::Typesetter typesetter;
    const auto artwork = typesetter.set("8", {.box = {1000, 300}, .size = 100, .color = 0xC03020});
    const stage::Rect own = artwork->box();
    // Far taller on screen than any picture is drawn, so that a stand-in drawn smaller and stretched would
    // blur the figure's left edge, which crosses the screen's middle.
    const double scale = 20'000 / own.height;
    // The larger screen is turned in bands on several threads, which must meet without a seam.
    for (const auto& [width, height] : {std::pair{320, 180}, {1280, 720}}) {
        const desktop::Viewport viewport({1.0 * width, 1.0 * height}, width, height);
        desktop::Rasters rasters;
        for (const double degrees : {0.0, 90.0, 30.0}) {
            SCOPED_TRACE(std::to_string(width) + " wide, " + std::to_string(degrees) + " degrees");
            const double angle = degrees * std::numbers::pi / 180;
            const stage::Matrix turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
            const stage::Point edge =
                turn.apply(stage::Point{own.x * scale, (own.y + 0.72 * own.height) * scale});
            const stage::Matrix matrix{turn.a,
                                       turn.b,
                                       turn.c,
                                       turn.d,
                                       std::round(width / 2 - edge.x),
                                       std::round(height / 2 - edge.y)};
            const auto sprite = rasters.place(artwork, {scale, scale}, matrix, viewport,
                                              Artwork::Clock::now() + std::chrono::minutes(1));
            ASSERT_TRUE(sprite);

            const Surface drawn = desktop::makeSurface(width, height);
            const Context context = desktop::contextOn(drawn);
            desktop::transform(context.get(), matrix * stage::Matrix{.a = scale, .d = scale});
            ASSERT_EQ(artwork->drawBy(context.get(), Artwork::Clock::now() + std::chrono::minutes(1), true),
                      Artwork::Drawn::Whole);
            cairo_surface_flush(drawn.get());
            const Surface& shown = sprite->raster->pixels;
            int inked = 0;
            int differing = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t pixel = at(drawn, x, y);
                    const bool isInRaster = sprite->box.contains({x, y, 1, 1});
                    inked += pixel != 0;
                    differing +=
                        !isNear(isInRaster ? at(shown, x - sprite->box.x, y - sprite->box.y) : 0, pixel);
                }
            }
            EXPECT_GT(inked, width * height / 4);
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace tests
