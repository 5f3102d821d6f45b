#include <png.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Measuring.h"
#include "decoding/Cairo.h"
#include "desktop/Decoder.h"
#include "desktop/PictureFile.h"

namespace bench {
namespace {

/// A full-screen backdrop as a painting program saves it: a sky, hills and flowers, with a little grain.
std::string backdrop() {
    const decoding::Surface image = decoding::makeSurface(screenWidth, screenHeight, CAIRO_FORMAT_RGB24);
    {
        const decoding::Context context = decoding::contextOn(image);
        cairo_t* cairo = context.get();
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, screenHeight);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.6, 0.95);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.93, 1);
        cairo_set_source(cairo, sky);
        cairo_paint(cairo);
        cairo_pattern_destroy(sky);
        std::mt19937 random(1);
        const auto within = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        for (int hill = 0; hill < 5; ++hill) {
            cairo_arc(cairo, within(0, screenWidth), screenHeight + 300, within(500, 900), 0, 2 * M_PI);
            cairo_set_source_rgb(cairo, within(0.2, 0.4), within(0.55, 0.8), within(0.2, 0.35));
            cairo_fill(cairo);
        }
        for (int flower = 0; flower < 400; ++flower) {
            cairo_arc(cairo, within(0, screenWidth), within(600, screenHeight), within(4, 24), 0, 2 * M_PI);
            cairo_set_source_rgba(cairo, within(0.6, 1), within(0, 1), within(0, 1), 0.8);
            cairo_fill(cairo);
        }
    }
    cairo_surface_flush(image.get());
    std::uniform_int_distribution<int> grain(-2, 2);
    std::mt19937 random(2);
    for (int y = 0; y < screenHeight; ++y) {
        for (std::uint32_t& pixel : decoding::rowOf<std::uint32_t>(image, y)) {
            for (int shift = 0; shift < 24; shift += 8) {
                const int channel =
                    std::clamp(static_cast<int>(pixel >> shift & 0xFF) + grain(random), 0, 255);
                pixel = (pixel & ~(0xFFU << shift)) | static_cast<std::uint32_t>(channel) << shift;
            }
        }
    }
    cairo_surface_mark_dirty(image.get());
    std::string file;
    const auto write = [](void* into, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(image.get(), write, &file) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the backdrop can't be written");
    return file;
}

/// What the decoder's own work is measured against: libpng alone, into blue, green, red and alpha.
void decodeByLibpng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> pixels;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        image.format = PNG_FORMAT_BGRA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    }
    if (PNG_IMAGE_FAILED(image)) throw std::runtime_error(std::string("libpng: ") + image.message);
    png_image_free(&image);
}

}  // namespace

void measureDecoding() {
    const std::string file = backdrop();
    std::ostringstream diagnostics;
    desktop::Decoder decoder(tests::pictureDecoder(), diagnostics);
    const auto read = [&] {
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        decoder.read("backdrop.png", file, {}, timeLeft);
    };
    read();
    constexpr int runs = 21;
    const double reading = typicalTime(runs, read);
    const double byLibpng = typicalTime(runs, [&] { decodeByLibpng(file); });
    reportAgainst("reading a full-screen PNG", reading, 1.3, "one decode by libpng", byLibpng);
    if (!diagnostics.str().empty()) throw std::runtime_error("the decoder said: " + diagnostics.str());
}

}  // namespace bench
