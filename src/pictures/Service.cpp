#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "desktop/Cache.h"
#include "desktop/DecoderProtocol.h"
#include "pictures/Confinement.h"
#include "pictures/Documents.h"
#include "pictures/Service.h"

namespace pictures {

using namespace desktop::decoding;
using desktop::Context;
using desktop::contextOn;
using desktop::megabyte;
namespace {

constexpr std::uint64_t maxFileBytes = 64 * megabyte;
constexpr std::int32_t maxDrawnSide = 1 << 15;

bool receive(void* into, std::size_t bytes) {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = read(playerSocket, at, bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

bool send(const void* from, std::size_t bytes) {
    const auto* at = static_cast<const char*>(from);
    while (bytes > 0) {
        const ssize_t sent = ::send(playerSocket, at, bytes, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        at += sent;
        bytes -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool answer(stage::Size size = {}) {
    const Reply reply{.width = size.width, .height = size.height};
    return send(&reply, sizeof reply);
}

bool refuse(const std::string& reason) {
    const Reply reply{.isRefused = 1, .bytes = reason.size()};
    return send(&reply, sizeof reply) && send(reason.data(), reason.size());
}

/// Leaves the pixels at the start of `pixels`, the shared memory.
void draw(const Document& document, const Drawing& drawing, unsigned char* pixels) {
    if (drawing.width <= 0 || drawing.height <= 0 || drawing.width > maxDrawnSide ||
        drawing.height > maxDrawnSide) {
        throw stage::ContentError("the drawing has a size out of range");
    }
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, drawing.width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * drawing.height;
    if (!pixels || bytes > memoryBytes) throw stage::ContentError("the drawing has no memory");
    std::fill_n(pixels, bytes, 0);
    {
        const Surface surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, drawing.width,
                                                                  drawing.height, stride));
        const Context context = contextOn(surface);
        const auto& m = drawing.matrix;
        const cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
        cairo_set_matrix(context.get(), &matrix);
        document.draw(context.get());
        cairo_surface_flush(surface.get());
    }
}

/// A runaway allocation ends this process and no other. The address sanitizer reserves far more address
/// space than this for itself, so a sanitized build does without.
void limitMemory() {
#ifndef __SANITIZE_ADDRESS__
    constexpr rlim_t mostBytes = rlim_t{2} << 30;
    const rlimit limit{mostBytes, mostBytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

/// Loads the fonts and the rest of what a first picture needs, while the player connects to the display.
void warmUp() {
    try {
        readDocument(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><text>1</text></svg>)");
    } catch (const stage::ContentError&) {
    }
}

}  // namespace

int serve() {
    if (!confine()) return 1;
    limitMemory();
    // The pages that the player has asked for already are made ready at once.
    void* mapped =
        mmap(nullptr, memoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, pixelMemory, 0);
    auto* pixels = mapped == MAP_FAILED ? nullptr : static_cast<unsigned char*>(mapped);
    warmUp();
    std::map<std::uint32_t, std::unique_ptr<Document>> documents;
    Header header;
    while (receive(&header, sizeof header)) {
        limitOrderTime();
        switch (header.order) {
            case Order::Read: {
                if (header.bytes > maxFileBytes) return 1;
                std::string bytes(header.bytes, '\0');
                if (!receive(bytes.data(), bytes.size())) return 1;
                try {
                    auto& document = documents[header.document] = readDocument(std::move(bytes));
                    if (!answer(document->size())) return 1;
                } catch (const stage::ContentError& error) {
                    documents.erase(header.document);
                    if (!refuse(error.what())) return 1;
                }
                break;
            }
            case Order::Draw: {
                Drawing drawing;
                if (header.bytes != sizeof drawing || !receive(&drawing, sizeof drawing)) return 1;
                const auto found = documents.find(header.document);
                try {
                    if (found == documents.end()) throw stage::ContentError("the picture was never read");
                    draw(*found->second, drawing, pixels);
                    if (!answer()) return 1;
                } catch (const stage::ContentError& error) {
                    if (!refuse(error.what())) return 1;
                }
                break;
            }
            case Order::Forget:
                documents.erase(header.document);
                break;
            default:
                return 1;
        }
    }
    return 0;
}

}  // namespace pictures
