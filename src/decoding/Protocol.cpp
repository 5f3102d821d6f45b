/*
 * Moves blocks of a known length through a socket before a deadline, and sets limits to the size
 * of pictures. `sendAll` and `receiveAll` share one loop that tries first and waits only when the
 * socket isn't ready. A failure doesn't tell how many bytes had already moved, so the stream
 * cannot be taken up again from there.
 */
#include "decoding/Protocol.h"

#include <cairo.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cmath>

namespace decoding {
namespace {

/// Moves `bytes` in the direction of `events` with `step` (a `send` or `recv` that doesn't wait), waiting
/// for the socket in between.
template <class Buffer>
bool transfer(int socket, Buffer* at, std::size_t bytes, Clock::time_point deadline, short events,
              const auto& step) {
    pollfd ready{.fd = socket, .events = events, .revents = 0};
    while (bytes > 0) {
        const ssize_t moved = step(at, bytes);
        if (moved > 0) {
            at += moved;
            bytes -= static_cast<std::size_t>(moved);
            continue;
        }
        // Zero means for `recv` that the other end has closed. A full or empty socket and an
        // interrupting signal are no failures and lead to the wait.
        if (moved == 0 || (errno != EAGAIN && errno != EINTR)) return false;
        // Without a deadline, -1 makes `poll` wait as long as it takes.
        int wait = -1;
        if (deadline != Clock::time_point::max()) {
            // Rounded up, so that 0.4 ms left waits 1 ms and doesn't count as run out.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            wait = static_cast<int>(left.count());
        }
        // A wait that times out also goes round again: one last try, then the check of the
        // deadline ends the loop.
        if (poll(&ready, 1, wait) < 0 && errno != EINTR) return false;
    }
    return true;
}

}  // namespace

bool isPictureSize(double width, double height) {
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0 && width <= mostSide &&
           height <= mostSide && width * height <= mostPixels;
}

std::optional<int> strideOf(const Drawing& drawing) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, drawing.width);
    // Cairo gives -1 for a width it cannot handle. The product is taken in `double`, where it
    // cannot overflow as in `int`.
    if (drawing.width <= 0 || drawing.height <= 0 || stride <= 0 ||
        static_cast<double>(stride) * drawing.height > memoryBytes) {
        return std::nullopt;
    }
    return stride;
}

bool sendAll(int socket, const void* from, std::size_t bytes, Clock::time_point deadline) {
    return transfer(socket, static_cast<const char*>(from), bytes, deadline, POLLOUT,
                    [socket](const char* at, std::size_t left) {
                        // `MSG_NOSIGNAL` turns a closed connection into an error here; otherwise
                        // SIGPIPE could end the process.
                        return send(socket, at, left, MSG_NOSIGNAL | MSG_DONTWAIT);
                    });
}

bool receiveAll(int socket, void* into, std::size_t bytes, Clock::time_point deadline) {
    return transfer(socket, static_cast<char*>(into), bytes, deadline, POLLIN,
                    [socket](char* at, std::size_t left) { return recv(socket, at, left, MSG_DONTWAIT); });
}

}  // namespace decoding
