#include "desktop/Documents.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int maxSide = 8192;
constexpr int maxPixels = 4096 * 4096;
/// The player draws no picture larger than this on the screen, in pixels a side.
constexpr double maxDrawnSide = 16384;

/// Draws `document` at `scale` onto one pixel, which costs little however large it is.
void tryOut(const Document& document, double scale) {
    const Surface pixel = makeSurface(1, 1);
    const Context context = contextOn(pixel);
    cairo_scale(context.get(), scale, scale);
    document.draw(context.get());
}

}  // namespace

void checkPictureSize(stage::Size size) {
    if (!(size.width > 0 && size.height > 0)) throw stage::ContentError("the picture has no size");
    if (size.width > maxSide || size.height > maxSide || size.width * size.height > maxPixels) {
        throw stage::ContentError("the picture has more than " + std::to_string(maxSide) +
                                  " pixels a side or " + std::to_string(maxPixels) + " in all");
    }
}

std::unique_ptr<Document> readDocument(std::string bytes) {
    auto document = bytes.starts_with("\x89PNG") ? readPng(std::move(bytes)) : readSvg(std::move(bytes));
    const stage::Size size = document->size();
    tryOut(*document, 1);
    tryOut(*document, maxDrawnSide / std::max(size.width, size.height));
    return document;
}

}  // namespace desktop
