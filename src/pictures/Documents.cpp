#include "pictures/Documents.h"

#include "decoding/Protocol.h"

namespace pictures {

using decoding::Context;
using decoding::contextOn;
using decoding::isPictureSize;
using decoding::makeSurface;
using decoding::mostPixels;
using decoding::mostSide;

namespace {

/// Draws `document` at the size `tried` onto one pixel, which costs little but goes through all of it.
void tryOut(const Document& document, stage::Size tried) {
    const stage::Size own = document.size();
    const Surface pixel = makeSurface(1, 1);
    const Context context = contextOn(pixel);
    cairo_scale(context.get(), tried.width > 0 ? tried.width / own.width : 1,
                tried.height > 0 ? tried.height / own.height : 1);
    document.draw(context.get());
}

}  // namespace

void checkPictureSize(stage::Size size) {
    if (!(size.width > 0 && size.height > 0)) throw stage::ContentError("the picture has no size");
    if (!isPictureSize(size.width, size.height)) {
        throw stage::ContentError("the picture has more than " + std::to_string(static_cast<int>(mostSide)) +
                                  " pixels a side or " + std::to_string(static_cast<int>(mostPixels)) +
                                  " in all");
    }
}

std::unique_ptr<Document> readDocument(std::string bytes, stage::Size tried) {
    // A PNG has been through all of its pixels once it is read, and costs no more to draw larger.
    if (bytes.starts_with("\x89PNG")) return readPng(std::move(bytes));
    auto document = readSvg(std::move(bytes));
    tryOut(*document, tried);
    return document;
}

}  // namespace pictures
