// A libFuzzer target: reads each input as a picture file through the decoder that the player uses, and draws
// it as the player may. A picture must be refused when it is read, or else draw without a word.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "decoding/Cairo.h"
#include "desktop/Decoder.h"
#include "desktop/PictureFile.h"
#include "pictures/Documents.h"
#include "pictures/SvgCheck.h"
#include "support/Screens.h"

namespace {

/// Draws `picture` at most `side` pixels across, turned by `degrees`, onto a surface of that side, as the
/// screens of a window do until one shows it whole.
void draw(const desktop::PictureFile& picture, double side, double degrees) {
    const decoding::Surface surface = decoding::makeSurface(256, 256);
    const decoding::Context context = decoding::contextOn(surface);
    cairo_translate(context.get(), 128, 128);
    cairo_rotate(context.get(), degrees * M_PI / 180);
    const stage::Size size = picture.size();
    cairo_scale(context.get(), std::min(side, size.width), std::min(side, size.height));
    tests::drawnOnScreens(picture, context.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::ostringstream diagnostics;
    static desktop::Decoder decoder(LUMERIND_DECODER, diagnostics);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The decoder's own checks before a decoding library sees the bytes, run here too, where the fuzzer sees
    // them: an SVG's, and that of a PNG that an SVG embeds, which is tried on each PNG file since the fuzzer
    // reaches one far more easily than one written in base64.
    try {
        if (bytes.starts_with("\x89PNG")) {
            pictures::checkPng(bytes);
        } else {
            pictures::checkSvg(bytes);
        }
    } catch (const stage::ContentError&) {
    }

    std::shared_ptr<const desktop::PictureFile> picture;
    try {
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        picture = decoder.read("input", bytes, {}, timeLeft);
    } catch (const stage::ContentError&) {
        return 0;
    }
    draw(*picture, 64, 0);
    draw(*picture, 4096, 30);
    picture->isDrawnAt({0.5, 0.5});
    if (!diagnostics.str().empty()) {
        std::cerr << "A picture that was read must draw without a word, but this gave:\n"
                  << diagnostics.str();
        std::abort();
    }
    return 0;
}
