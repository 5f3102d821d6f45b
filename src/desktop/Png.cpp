/*
 * Decodes PNG files with libpng into Cairo surfaces. `readPng` decodes each file once, which
 * refuses a broken one early, and the document it makes keeps either the pixels or, if they are
 * many, only the file's bytes to decode at each drawing. `decodePngRows` checks the size in the
 * header and then hands over all bytes in one call, during which libpng calls `onInfo`, `onRow`
 * and `onEnd`. These share a `Reading`, and its image counts only once the end has been reached.
 */
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>

#include "desktop/Cache.h"
#include "desktop/Documents.h"

namespace desktop {
namespace {

static_assert(std::endian::native == std::endian::little, "Cairo's pixels are read as bytes B, G, R, A");

using stage::ContentError;

ContentError broken() { return ContentError("the picture is a broken PNG"); }

/// Decoded anew each time it is drawn, if it has more pixels than this.
constexpr std::size_t maxKeptBytes = 4 * megabyte;

/// What the decoder's callbacks share. Only plain data, since the decoder leaves by `longjmp`.
struct Reading {
    cairo_surface_t* image = nullptr;
    bool isDone = false;
};

void onInfo(png_structp png, png_infop info) {
    auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
    // The size has been checked: it is the one in the header.
    const auto width = png_get_image_width(png, info);
    const auto height = png_get_image_height(png, info);
    // Whatever it holds becomes eight bits of blue, green, red and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // This adds an opaque alpha only where there is none: an alpha channel, or transparency that
    // `png_set_expand` has turned into one, stays as it is.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // The row size below takes the conversions into account only after this call, which therefore
    // has to follow them all.
    png_read_update_info(png, info);
    // Rows are written straight into the surface at four bytes a pixel, so any other layout would
    // overrun them. `png_error` doesn't return: it jumps back to the `setjmp` in `decodePngRows`.
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected layout");

    // Stored at once in `reading`, so that `decodePngRows` can free it even if decoding is broken
    // off.
    reading.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                               static_cast<int>(height));
    if (cairo_surface_status(reading.image) != CAIRO_STATUS_SUCCESS) png_error(png, "no memory");
}

void onRow(png_structp png, png_bytep row, png_uint_32 number, int /*pass*/) {
    auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
    // For an interlaced picture this is called once a pass for each row, with a null `row` where
    // the pass brings nothing new.
    if (!row || !reading.image || number >= static_cast<unsigned>(cairo_image_surface_get_height(reading.image)))
        return;
    unsigned char* into = cairo_image_surface_get_data(reading.image) +
                          static_cast<std::ptrdiff_t>(number) * cairo_image_surface_get_stride(reading.image);
    // Only the pixels that this pass brings are replaced; those of earlier passes stay.
    png_progressive_combine_row(png, into, row);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Reached only at the file's closing chunk, so a file that was cut short leaves `isDone` false
// even if rows have arrived.
void onEnd(png_structp png, png_infop /*info*/) {
    static_cast<Reading*>(png_get_progressive_ptr(png))->isDone = true;
}

/// Cairo keeps colours multiplied by their alpha.
void premultiply(cairo_surface_t* image) {
    const int height = cairo_image_surface_get_height(image);
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(cairo_image_surface_get_width(image));
    for (int y = 0; y < height; ++y) {
        unsigned char* pixel = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        for (unsigned char* end = pixel + rowBytes; pixel < end; pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 0xFF) continue;
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25,727 / 255, which is 100.
            // At alpha 0 the colour becomes 0.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }
    cairo_surface_mark_dirty(image);
}

class Png final : public Document {
public:
    Png(stage::Size size, std::string file, Surface pixels)
        : size_(size), file_(std::move(file)), pixels_(std::move(pixels)) {
        // The pixels are measured here rather than the file, since a small file may unpack to a
        // large picture.
        if (bytesOf(pixels_) > maxKeptBytes) pixels_.reset();
    }

    stage::Size size() const override { return size_; }

    void draw(cairo_t* cairo) const override {
        const stage::Rect whole{0, 0, size_.width, size_.height};
        if (pixels_) {
            drawStretched(cairo, pixels_, whole);
        } else {
            // The decoded surface lives only until this drawing is done.
            drawStretched(cairo, decodePngRows(file_), whole);
        }
    }

private:
    stage::Size size_;
    std::string file_;
    Surface pixels_;
};

}  // namespace

stage::Size sizeOfPng(std::string_view file) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
    // Eight bytes of signature and four of chunk length come before the tag. The width and height
    // follow it, so 24 bytes must be there.
    constexpr std::size_t tagAt = 12;
    constexpr std::size_t field = 4;
    if (!file.starts_with(signature) || file.size() < tagAt + 3 * field || file.substr(tagAt, field) != "IHDR")
        throw broken();
    // The highest byte comes first: 0, 0, 1, 44 makes 1 * 256 + 44 = 300. A double holds any
    // four-byte number exactly.
    const auto numberAt = [file](std::size_t offset) {
        double number = 0;
        for (const unsigned char byte : file.substr(offset, field)) number = number * 256 + byte;
        return number;
    };
    return {numberAt(tagAt + field), numberAt(tagAt + 2 * field)};
}

Surface decodePngRows(std::string_view bytes) {
    // Checked before libpng has set anything up, so that a refusal leaves nothing to free.
    checkPictureSize(sizeOfPng(bytes));
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (!png) throw ContentError("the picture can't be decoded");
    png_infop info = png_create_info_struct(png);
    Reading reading;
    // An error in libpng comes back here with a value other than 0, skips the block and goes on to
    // the clean-up below.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        // Text, profiles and the like are never shown, so they are passed over unread.
        static constexpr png_byte ignored[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        // Each name takes four letters and a zero, the last zero being the literal's own, so 30
        // bytes make 6 entries.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignored, sizeof ignored / 5);
        // Read progressively, the decoder stops inflating once it has the last row, however much follows.
        png_set_progressive_read_fn(png, &reading, onInfo, onRow, onEnd);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // Owned before the check, so that a half-filled image is freed when this throws.
    Surface image(reading.image);
    if (!image || !reading.isDone) throw broken();
    premultiply(image.get());
    return image;
}

std::unique_ptr<Document> readPng(std::string bytes) {
    Surface pixels = decodePngRows(bytes);
    // The size must be read before `bytes` is moved into the document.
    const stage::Size size = sizeOfPng(bytes);
    return std::make_unique<Png>(size, std::move(bytes), std::move(pixels));
}

}  // namespace desktop
