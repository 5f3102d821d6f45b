#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "decoding/Cairo.h"
#include "stage/Platform.h"

// The decoder's side of pictures: what it reads from the bytes of a file, in a process of its own.
namespace pictures {

using decoding::Surface;

/// A picture file that has been read and found sound.
class Document {
public:
    virtual ~Document() = default;

    /// The file's own size, in pixels.
    virtual stage::Size size() const = 0;
    /// Draws the whole picture over the rectangle from (0, 0) to its size.
    virtual void draw(cairo_t* cairo) const = 0;
};

/// Throws `stage::ContentError` for bytes that are refused. A document that is read has been decoded, or
/// drawn once at the size `tried` (its own, where a side is 0), so that most faults show while it is read.
std::unique_ptr<Document> readDocument(std::string bytes, stage::Size tried = {});

/// Throws `stage::ContentError` if a picture of that size may not be shown.
void checkPictureSize(stage::Size size);

/// The size of a PNG, whose pixels need not be decoded to know it. Throws `stage::ContentError` if its
/// compressed rows run on past their end, which would keep a decoder busy for nothing, if they end short of
/// it, or if the size is too large.
stage::Size checkPng(std::string_view bytes);
/// The pixels of a PNG, premultiplied, in one pass that inflates no further than its rows need. Throws
/// `stage::ContentError` where `checkPng` would, and for any other fault.
Surface decodePngRows(std::string_view bytes);

std::unique_ptr<Document> readPng(std::string bytes);
std::unique_ptr<Document> readSvg(std::string text);

}  // namespace pictures
