#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "decoding/Protocol.h"
#include "pictures/Confinement.h"
#include "pictures/Documents.h"
#include "pictures/Service.h"

namespace pictures {

using namespace decoding;
using decoding::Context;
using decoding::contextOn;

namespace {

bool answer(std::uint64_t number, stage::Size size = {}) {
    const Reply reply{.number = number, .width = size.width, .height = size.height};
    return sendAll(playerSocket, &reply, sizeof reply);
}

bool refuse(std::uint64_t number, std::string reason) {
    if (reason.size() > mostReasonBytes) reason.resize(mostReasonBytes);
    const Reply reply{.number = number, .isRefused = 1, .bytes = reason.size()};
    return sendAll(playerSocket, &reply, sizeof reply) && sendAll(playerSocket, reason.data(), reason.size());
}

/// Says that this process is ready, and what of its confinement the kernel lacks; or, `isRefused`, which
/// step of it failed, and so that it serves nothing.
bool greet(std::string said, bool isRefused) {
    if (said.size() > mostReasonBytes) said.resize(mostReasonBytes);
    const Reply greeting{.isRefused = isRefused ? 1U : 0U, .bytes = said.size()};
    return sendAll(playerSocket, &greeting, sizeof greeting) &&
           sendAll(playerSocket, said.data(), said.size());
}

/// Says that the decoder ran out of memory for the order `number`, which ends it: a fresh one has room.
int starve(std::uint64_t number) {
    const Reply reply{.number = number, .isRefused = outOfMemory};
    sendAll(playerSocket, &reply, sizeof reply);
    return 1;
}

/// Leaves the pixels at the start of `pixels`, the shared memory.
void draw(const Document& document, const Drawing& drawing, unsigned char* pixels) {
    const auto stride = strideOf(drawing);
    if (!stride) throw stage::ContentError("the drawing has a size out of range");
    if (!pixels) throw stage::ContentError("the drawing has no memory");
    std::fill_n(pixels, static_cast<std::size_t>(*stride) * drawing.height, 0);
    {
        const Surface surface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, drawing.width,
                                                                  drawing.height, *stride));
        const Context context = contextOn(surface);
        const auto& m = drawing.matrix;
        const cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
        cairo_set_matrix(context.get(), &matrix);
        document.draw(context.get());
        cairo_surface_flush(surface.get());
    }
}

/// A runaway allocation ends this process and no other. The address sanitizer reserves far more address
/// space than this for itself, so a sanitized build does without. False if the limit can't be set.
bool limitMemory() {
#ifndef __SANITIZE_ADDRESS__
    constexpr rlim_t mostBytes = rlim_t{2} << 30;
    const rlimit limit{mostBytes, mostBytes};
    return setrlimit(RLIMIT_AS, &limit) == 0;
#else
    return true;
#endif
}

/// Loads the fonts and the rest of what a first picture needs, before the decoder says that it is ready.
void warmUp() {
    try {
        readDocument(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><text>1</text></svg>)");
    } catch (const stage::ContentError&) {
    }
}

}  // namespace

int serve() {
    Confined confined = confine();
    if (confined.failure.empty() && !limitMemory())
        confined.failure = "its address space: " + std::string(std::strerror(errno));
    if (!confined.failure.empty()) {
        greet(std::move(confined.failure), true);
        return 1;
    }
    unsigned char* const pixels = confined.pixels;
    // Writing to fresh pages is slow, and need not wait for the first picture.
    madvise(pixels, readyBytes, MADV_POPULATE_WRITE);
    warmUp();
    if (!greet(std::move(confined.lacking), false)) return 1;

    std::map<std::uint32_t, std::unique_ptr<Document>> documents;
    Header header;
    while (receiveAll(playerSocket, &header, sizeof header)) {
        if (!limitOrderTime()) return 1;
        switch (header.order) {
            case Order::Read: {
                Trial trial;
                if (header.bytes < sizeof trial || header.bytes - sizeof trial > mostFileBytes) return 1;
                std::string bytes(header.bytes - sizeof trial, '\0');
                if (!receiveAll(playerSocket, &trial, sizeof trial) ||
                    !receiveAll(playerSocket, bytes.data(), bytes.size()))
                    return 1;
                try {
                    auto& document = documents[header.document] =
                        readDocument(std::move(bytes), {trial.width, trial.height});
                    if (!answer(header.number, document->size())) return 1;
                } catch (const stage::ContentError& error) {
                    documents.erase(header.document);
                    if (!refuse(header.number, error.what())) return 1;
                } catch (const std::bad_alloc&) {
                    return starve(header.number);
                }
                break;
            }
            case Order::Draw: {
                Drawing drawing;
                if (header.bytes != sizeof drawing || !receiveAll(playerSocket, &drawing, sizeof drawing))
                    return 1;
                const auto found = documents.find(header.document);
                try {
                    if (found == documents.end()) throw stage::ContentError("the picture was never read");
                    draw(*found->second, drawing, pixels);
                    if (!answer(header.number)) return 1;
                } catch (const stage::ContentError& error) {
                    if (!refuse(header.number, error.what())) return 1;
                } catch (const std::bad_alloc&) {
                    return starve(header.number);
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
