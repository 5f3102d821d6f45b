#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>

#include "desktop/Cache.h"
#include "pictures/Documents.h"

namespace pictures {

using desktop::drawStretched;
using desktop::megabyte;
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
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected layout");

    reading.image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(reading.image) != CAIRO_STATUS_SUCCESS) png_error(png, "no memory");
}

void onRow(png_structp png, png_bytep row, png_uint_32 number, int /*pass*/) {
    auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
    if (!row || !reading.image ||
        number >= static_cast<unsigned>(cairo_image_surface_get_height(reading.image)))
        return;
    unsigned char* into = cairo_image_surface_get_data(reading.image) +
                          static_cast<std::ptrdiff_t>(number) * cairo_image_surface_get_stride(reading.image);
    png_progressive_combine_row(png, into, row);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void onEnd(png_structp png, png_infop /*info*/) {
    static_cast<Reading*>(png_get_progressive_ptr(png))->isDone = true;
}

/// Cairo keeps colours multiplied by their alpha.
void premultiply(cairo_surface_t* image) {
    const int height = cairo_image_surface_get_height(image);
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(cairo_image_surface_get_width(image));
    for (int y = 0; y < height; ++y) {
        unsigned char* pixel =
            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        for (unsigned char* end = pixel + rowBytes; pixel < end; pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 0xFF) continue;
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }
    cairo_surface_mark_dirty(image);
}

ContentError pastRows() { return ContentError("the picture's data runs on past its rows"); }

/// The bytes of the filtered rows of a PNG, of which the header's data is `header`.
std::size_t bytesOfRows(stage::Size size, std::string_view header) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto height = static_cast<std::size_t>(size.height);
    const unsigned depth = static_cast<unsigned char>(header[8]);
    const unsigned type = static_cast<unsigned char>(header[9]);
    const bool isInterlaced = header[12] != 0;
    constexpr std::array<unsigned, 7> channelsOfType{1, 0, 3, 1, 2, 0, 4};
    const unsigned bits = depth * (type < channelsOfType.size() ? channelsOfType[type] : 0);
    if (bits == 0) throw broken();
    const auto bytesOf = [bits](std::size_t columns, std::size_t lines) {
        return columns == 0 ? 0 : lines * (1 + (columns * bits + 7) / 8);
    };
    if (!isInterlaced) return bytesOf(width, height);
    // The seven passes, each a grid of every so many pixels from a first one.
    constexpr std::array<std::array<std::size_t, 4>, 7> passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::size_t bytes = 0;
    for (const auto& [left, top, across, down] : passes) {
        const std::size_t columns = width > left ? (width - left + across - 1) / across : 0;
        const std::size_t lines = height > top ? (height - top + down - 1) / down : 0;
        bytes += bytesOf(columns, lines);
    }
    return bytes;
}

/// Inflates the image data of a PNG, chunk by chunk, and refuses what would take more than its rows.
class Inflater {
public:
    Inflater() {
        if (inflateInit(&stream_) != Z_OK) throw ContentError("the picture can't be decoded");
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    void take(std::string_view data, std::size_t rowBytes) {
        if (hasEnded_) {
            if (!data.empty()) throw pastRows();
            return;
        }
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        while (stream_.avail_in > 0 && !hasEnded_) {
            std::array<Bytef, 16384> out;
            stream_.next_out = out.data();
            stream_.avail_out = out.size();
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END) throw broken();
            if (stream_.total_out > rowBytes) throw pastRows();
            hasEnded_ = result == Z_STREAM_END;
        }
        if (stream_.avail_in > 0) throw pastRows();
    }

private:
    z_stream stream_{};
    bool hasEnded_ = false;
};

class Png final : public Document {
public:
    Png(stage::Size size, std::string file, Surface pixels)
        : size_(size), file_(std::move(file)), pixels_(std::move(pixels)) {
        if (bytesOf(pixels_) > maxKeptBytes) pixels_.reset();
    }

    stage::Size size() const override { return size_; }

    void draw(cairo_t* cairo) const override {
        const stage::Rect whole{0, 0, size_.width, size_.height};
        if (pixels_) {
            drawStretched(cairo, pixels_, whole);
        } else {
            drawStretched(cairo, decodePngRows(file_), whole);
        }
    }

private:
    stage::Size size_;
    std::string file_;
    Surface pixels_;
};

}  // namespace

stage::Size checkPng(std::string_view file) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t chunkBytes = 12;  // Its length, type and check, around its data.
    const auto numberAt = [file](std::size_t at) {
        std::uint32_t number = 0;
        for (const unsigned char byte : file.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    // The header comes first, so that the size is known before anything else is read.
    const std::size_t headerAt = signature.size() + 8;
    if (!file.starts_with(signature) || file.size() < headerAt + 8 || file.substr(headerAt - 4, 4) != "IHDR")
        throw broken();
    const stage::Size size{static_cast<double>(numberAt(headerAt)),
                           static_cast<double>(numberAt(headerAt + 4))};
    checkPictureSize(size);
    if (numberAt(signature.size()) != 13 || file.size() < headerAt + 13) throw broken();
    const std::size_t rowBytes = bytesOfRows(size, file.substr(headerAt, 13));

    Inflater rows;
    for (std::size_t at = headerAt + 13 + 4; at + chunkBytes <= file.size();) {
        const std::size_t length = numberAt(at);
        if (length > file.size() - at - chunkBytes) throw broken();
        const std::string_view type = file.substr(at + 4, 4);
        if (type == "IDAT") rows.take(file.substr(at + 8, length), rowBytes);
        if (type == "IEND") break;
        at += chunkBytes + length;
    }
    return size;
}

Surface decodePngRows(std::string_view bytes) {
    checkPng(bytes);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (!png) throw ContentError("the picture can't be decoded");
    png_infop info = png_create_info_struct(png);
    Reading reading;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        // Text, profiles and the like are never shown, so they are passed over unread.
        static constexpr png_byte ignored[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignored, sizeof ignored / 5);
        // Read progressively, the decoder stops inflating once it has the last row, however much follows.
        png_set_progressive_read_fn(png, &reading, onInfo, onRow, onEnd);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())),
                         bytes.size());
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    Surface image(reading.image);
    if (!image || !reading.isDone) throw broken();
    premultiply(image.get());
    return image;
}

std::unique_ptr<Document> readPng(std::string bytes) {
    const stage::Size size = checkPng(bytes);
    Surface pixels = decodePngRows(bytes);
    return std::make_unique<Png>(size, std::move(bytes), std::move(pixels));
}

}  // namespace pictures
