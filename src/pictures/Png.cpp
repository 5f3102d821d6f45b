#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <new>
#include <string_view>

#include "decoding/Canvas.h"
#include "decoding/Latest.h"
#include "pictures/Documents.h"

namespace pictures {

using decoding::drawStretched;
using decoding::megabyte;
namespace {

static_assert(std::endian::native == std::endian::little, "Cairo's pixels are read as bytes B, G, R, A");

using stage::ContentError;

ContentError broken() { return ContentError("the picture is a broken PNG"); }
ContentError pastRows() { return ContentError("the picture's data runs on past its rows"); }

/// Decoded pixels are kept for the pictures drawn last, up to this many bytes in all, and always for the last
/// one: about eight full-screen backdrops. The others decode their files again when they are drawn, so that
/// what the decoder keeps of a picture is its file, as the player does, however many pictures it knows.
constexpr std::size_t maxKeptBytes = 64 * megabyte;

struct PixelsMeasure {
    static std::size_t bytes(const Surface& pixels) { return bytesOf(pixels); }
    static bool isSpare(const Surface& /*pixels*/) { return true; }
};

/// The pixels that are kept, by the picture whose they are. The decoder serves one order at a time.
using KeptPixels = decoding::Latest<const void*, Surface, PixelsMeasure>;

KeptPixels& keptPixels() {
    static KeptPixels kept;
    return kept;
}

/// What the decoder's callbacks share. Only plain data, since the decoder leaves by `longjmp`.
struct Reading {
    cairo_surface_t* image = nullptr;
    int lastPass = 0;
    bool hasAllRows = false;
    bool runsOn = false;
    bool isDamaged = false;
    bool isDone = false;
    bool isOutOfMemory = false;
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
    reading.lastPass = png_set_interlace_handling(png) - 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected layout");

    reading.image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    if (cairo_surface_status(reading.image) != CAIRO_STATUS_SUCCESS) {
        reading.isOutOfMemory = true;
        png_error(png, "no memory for the pixels");
    }
}

/// Cairo keeps colours multiplied by their alpha.
void premultiply(unsigned char* row, int width) {
    for (unsigned char* end = row + 4 * static_cast<std::ptrdiff_t>(width); row < end; row += 4) {
        const unsigned alpha = row[3];
        if (alpha == 0xFF) continue;
        for (int channel = 0; channel < 3; ++channel) row[channel] = (row[channel] * alpha + 127) / 255;
    }
}

unsigned char* rowOf(cairo_surface_t* image, int y) {
    return cairo_image_surface_get_data(image) +
           static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image);
}

void onRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    auto& reading = *static_cast<Reading*>(png_get_progressive_ptr(png));
    if (!reading.image) return;
    const int height = cairo_image_surface_get_height(reading.image);
    if (number >= static_cast<unsigned>(height)) return;
    // Each pass goes through every row, with or without pixels in it, and the last pass has some in each.
    if (pass == reading.lastPass && number == static_cast<unsigned>(height) - 1) reading.hasAllRows = true;
    if (!row) return;
    unsigned char* into = rowOf(reading.image, static_cast<int>(number));
    png_progressive_combine_row(png, into, row);
    // A row is finished at once unless later passes add to it, and is premultiplied while it is at hand.
    if (reading.lastPass == 0) premultiply(into, cairo_image_surface_get_width(reading.image));
}

/// libpng warns, and then reads on, where the image data is damaged, or runs on past the rows: there it
/// stops inflating. Each of its warnings about the image data names IDAT; other warnings are about chunks
/// that are never shown.
void onWarning(png_structp png, png_const_charp message) {
    auto& reading = *static_cast<Reading*>(png_get_error_ptr(png));
    const std::string_view text(message);
    if (text.find("IDAT") == text.npos) return;
    (text.starts_with("Extra compress") ? reading.runsOn : reading.isDamaged) = true;
}

/// libpng's own errors say so when it can't get the memory that it needs.
void onError(png_structp png, png_const_charp message) {
    if (std::string_view(message).find("memory") != std::string_view::npos)
        static_cast<Reading*>(png_get_error_ptr(png))->isOutOfMemory = true;
    png_longjmp(png, 1);
}

void onEnd(png_structp png, png_infop /*info*/) {
    static_cast<Reading*>(png_get_progressive_ptr(png))->isDone = true;
}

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
        if (inflateInit(&stream_) != Z_OK) throw std::bad_alloc();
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
            if (result == Z_MEM_ERROR) throw std::bad_alloc();
            if (result != Z_OK && result != Z_STREAM_END) throw broken();
            if (stream_.total_out > rowBytes) throw pastRows();
            hasEnded_ = result == Z_STREAM_END;
        }
        if (stream_.avail_in > 0) throw pastRows();
    }

    /// Whether the data has ended, with the last of the rows.
    bool hasAll(std::size_t rowBytes) const { return hasEnded_ && stream_.total_out == rowBytes; }

private:
    z_stream stream_{};
    bool hasEnded_ = false;
};

class Png final : public Document {
public:
    Png(stage::Size size, std::string file) : size_(size), file_(std::move(file)) {}
    ~Png() override { keptPixels().take(this); }
    // Its pixels are known to `keptPixels` by its place.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    /// Throws `ContentError` for any fault of the file.
    void decode() { pixels(); }

    stage::Size size() const override { return size_; }

    void draw(cairo_t* cairo) const override {
        drawStretched(cairo, pixels(), {0, 0, size_.width, size_.height});
    }

private:
    /// Pixels that have been given up are decoded again, once there is room for them.
    const Surface& pixels() const {
        if (const Surface* kept = keptPixels().find(this)) return *kept;
        const std::size_t bytes =
            4 * static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
        keptPixels().trim(maxKeptBytes - std::min(bytes, maxKeptBytes));
        return keptPixels().keep(this, decodePngRows(file_));
    }

    stage::Size size_;
    std::string file_;
};

std::uint32_t numberAt(std::string_view file, std::size_t at) {
    std::uint32_t number = 0;
    for (const unsigned char byte : file.substr(at, 4)) number = number << 8 | byte;
    return number;
}

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
/// Where the data of the header is, which comes first so that the size is known before anything else is read.
constexpr std::size_t headerAt = signature.size() + 8;
constexpr std::size_t headerBytes = 13;

/// The size in the header of a PNG, which may be shown. Throws `ContentError`.
stage::Size sizeOfPng(std::string_view file) {
    if (!file.starts_with(signature) || file.size() < headerAt + 8 || file.substr(headerAt - 4, 4) != "IHDR")
        throw broken();
    const stage::Size size{static_cast<double>(numberAt(file, headerAt)),
                           static_cast<double>(numberAt(file, headerAt + 4))};
    checkPictureSize(size);
    if (numberAt(file, signature.size()) != headerBytes || file.size() < headerAt + headerBytes)
        throw broken();
    return size;
}

}  // namespace

stage::Size checkPng(std::string_view file) {
    constexpr std::size_t chunkBytes = 12;  // Its length, type and check, around its data.
    const stage::Size size = sizeOfPng(file);
    const std::size_t rowBytes = bytesOfRows(size, file.substr(headerAt, headerBytes));
    Inflater rows;
    for (std::size_t at = headerAt + headerBytes + 4; at + chunkBytes <= file.size();) {
        const std::size_t length = numberAt(file, at);
        if (length > file.size() - at - chunkBytes) throw broken();
        const std::string_view type = file.substr(at + 4, 4);
        if (type == "IDAT") rows.take(file.substr(at + 8, length), rowBytes);
        if (type == "IEND") break;
        at += chunkBytes + length;
    }
    if (!rows.hasAll(rowBytes)) throw broken();
    return size;
}

Surface decodePngRows(std::string_view bytes) {
    sizeOfPng(bytes);
    Reading reading;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    if (!png) throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    reading.isOutOfMemory = !info;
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
    if (reading.isOutOfMemory) throw std::bad_alloc();
    if (reading.runsOn) throw pastRows();
    if (!image || !reading.hasAllRows || reading.isDamaged || !reading.isDone) throw broken();
    if (reading.lastPass > 0) {
        const int width = cairo_image_surface_get_width(image.get());
        for (int y = 0; y < cairo_image_surface_get_height(image.get()); ++y)
            premultiply(rowOf(image.get(), y), width);
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

std::unique_ptr<Document> readPng(std::string bytes) {
    const stage::Size size = sizeOfPng(bytes);
    auto png = std::make_unique<Png>(size, std::move(bytes));
    png->decode();
    return png;
}

}  // namespace pictures
