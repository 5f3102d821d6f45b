#include "pictures/Documents.h"

namespace pictures {

using desktop::contextOn;
using desktop::makeSurface;
namespace {

constexpr int maxSide = 8192;
constexpr int maxPixels = 4096 * 4096;
/// Draws `document` at its own size onto one pixel, which costs little but goes through all of it.
void tryOut(const Document& document) {
    const Surface pixel = makeSurface(1, 1);
    document.draw(contextOn(pixel).get());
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
    // A PNG has been through all of its pixels once it is read.
    if (bytes.starts_with("\x89PNG")) return readPng(std::move(bytes));
    auto document = readSvg(std::move(bytes));
    tryOut(*document);
    return document;
}

}  // namespace pictures
