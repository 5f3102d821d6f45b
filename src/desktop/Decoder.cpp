#include "desktop/Decoder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <ostream>
#include <set>
#include <type_traits>

#include "desktop/Cache.h"
#include "desktop/DecoderProtocol.h"
#include "desktop/Launch.h"
#include "desktop/PictureFile.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using stage::ContentError;

/// Far longer than any sound picture takes, and short enough that a hostile one only holds up the screen.
constexpr auto mostTime = 2s;
/// Memory that a drawing leaves behind is given back if it is larger than this, which holds a full-screen
/// backdrop: drawing into memory that is already there is much quicker.
constexpr std::size_t keptMemoryBytes = 16 * megabyte;

/// Waits until `socket` is ready for `events`. False once `deadline` has passed.
bool await(int socket, short events, Clock::time_point deadline) {
    pollfd ready{.fd = socket, .events = events, .revents = 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        const int result = poll(&ready, 1, static_cast<int>(left.count()));
        if (result > 0) return true;
        if (result < 0 && errno != EINTR) return false;
    }
}

bool sendAll(int socket, const void* from, std::size_t bytes, Clock::time_point deadline) {
    const auto* at = static_cast<const char*>(from);
    while (bytes > 0) {
        if (!await(socket, POLLOUT, deadline)) return false;
        const ssize_t sent = send(socket, at, bytes, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (sent <= 0) return false;
        at += sent;
        bytes -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool receiveAll(int socket, void* into, std::size_t bytes, Clock::time_point deadline) {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        if (!await(socket, POLLIN, deadline)) return false;
        const ssize_t got = recv(socket, at, bytes, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

/// The decoder, seen from the player. Every call waits its turn.
class Decoder::Process {
public:
    /// Starts the decoder at once, so that it is ready by the time the first picture is needed.
    Process(std::filesystem::path program, std::ostream& diagnostics)
        : diagnostics(diagnostics), program_(std::move(program)) {
        try {
            start();
        } catch (const ContentError&) {
            // The first picture tries again, and is refused with the reason.
        }
    }
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Throws `ContentError`.
    stage::Size read(std::uint32_t document, const std::string& bytes) {
        const std::lock_guard lock(mutex_);
        return persevering([&] { return readHere(document, bytes); });
    }

    /// Draws `document`, whose own pixels `toTarget` takes to those of `cairo`'s target, within `area` of the
    /// target. Throws `ContentError`.
    void draw(std::uint32_t document, const std::string& bytes, const stage::Matrix& toTarget,
              const PixelRect& area, cairo_t* cairo) {
        const std::lock_guard lock(mutex_);
        persevering([&] { drawHere(document, bytes, toTarget, area, cairo); });
    }
    void drawHere(std::uint32_t document, const std::string& bytes, const stage::Matrix& toTarget,
                  const PixelRect& area, cairo_t* cairo) {
        if (!known_.contains(document)) readHere(document, bytes);
        const stage::Matrix m =
            stage::Matrix{.tx = -static_cast<double>(area.x), .ty = -static_cast<double>(area.y)} * toTarget;
        const decoding::Drawing drawing{
            .matrix = {m.a, m.b, m.c, m.d, m.tx, m.ty}, .width = area.width, .height = area.height};
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, area.width);
        const std::size_t bytesNeeded = static_cast<std::size_t>(stride) * area.height;
        if (bytesNeeded > decoding::memoryBytes) throw ContentError("the picture is too large to draw");
        if (bytesNeeded > memoryBytes_) {
            if (ftruncate(memory_, static_cast<off_t>(bytesNeeded)) != 0)
                throw ContentError("there is no memory to draw it in");
            memoryBytes_ = bytesNeeded;
        }
        ask({decoding::Order::Draw, document, sizeof drawing}, &drawing);
        {
            const Surface drawn(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_ARGB32, area.width,
                                                                    area.height, stride));
            // Artwork is drawn onto clear pixels, which a copy can take the place of.
            cairo_save(cairo);
            cairo_identity_matrix(cairo);
            cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cairo, drawn.get(), area.x, area.y);
            addRectangle(cairo, area);
            cairo_fill(cairo);
            cairo_restore(cairo);
        }
        if (memoryBytes_ > keptMemoryBytes && ftruncate(memory_, 0) == 0) memoryBytes_ = 0;
    }

    void forget(std::uint32_t document) {
        const std::lock_guard lock(mutex_);
        if (!known_.erase(document) || pid_ < 0) return;
        const decoding::Header order{decoding::Order::Forget, document, 0};
        if (!sendAll(socket_, &order, sizeof order, Clock::now() + mostTime)) stop();
    }

    std::uint32_t newDocument() {
        const std::lock_guard lock(mutex_);
        return ++lastDocument_;
    }

    std::ostream& diagnostics;

private:
    /// A decoder that is lost on the way, and not by what it was given.
    struct Lost : ContentError {
        using ContentError::ContentError;
    };

    /// Does `work`, and once more with a decoder started anew if the one that was running is lost: it may
    /// have gone down with an earlier picture, or been ended from outside. Only a decoder that goes down
    /// with what it was just given counts against that.
    template <class Work>
    std::invoke_result_t<const Work&> persevering(const Work& work) {
        const bool wasRunning = pid_ > 0;
        try {
            return work();
        } catch (const Lost&) {
            if (!wasRunning) throw;
        }
        return work();
    }

    stage::Size readHere(std::uint32_t document, const std::string& bytes) {
        const decoding::Reply reply = ask({decoding::Order::Read, document, bytes.size()}, bytes.data());
        known_.insert(document);
        return {reply.width, reply.height};
    }

    /// Sends `order` and the payload that follows it, and waits for the reply. Throws `ContentError` for a
    /// refusal, and for a decoder that is lost on the way, which is then stopped.
    decoding::Reply ask(const decoding::Header& order, const void* payload) {
        if (pid_ < 0) start();
        const auto deadline = Clock::now() + mostTime;
        decoding::Reply reply;
        const bool isAnswered = sendAll(socket_, &order, sizeof order, deadline) &&
                                sendAll(socket_, payload, order.bytes, deadline) &&
                                receiveAll(socket_, &reply, sizeof reply, deadline);
        std::string reason(isAnswered ? reply.bytes : 0, '\0');
        if (!isAnswered || !receiveAll(socket_, reason.data(), reason.size(), deadline)) {
            const bool isLate = Clock::now() >= deadline;
            stop();
            if (isLate) throw ContentError("the picture takes too long to decode");
            throw Lost("the picture brings down its decoder");
        }
        if (reply.isRefused) throw ContentError(reason);
        return reply;
    }

    void start() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw ContentError("the picture decoder can't be started");
        socket_ = ends[0];
        memory_ = memfd_create("pictures", MFD_CLOEXEC);
        // Room for a full-screen backdrop, which the decoder makes ready while it starts.
        memoryBytes_ = memory_ >= 0 && ftruncate(memory_, keptMemoryBytes / 2) == 0 ? keptMemoryBytes / 2 : 0;
        void* mapped = memory_ < 0 ? MAP_FAILED
                                   : mmap(nullptr, decoding::memoryBytes, PROT_READ, MAP_SHARED, memory_, 0);
        pixels_ = mapped == MAP_FAILED ? nullptr : static_cast<unsigned char*>(mapped);

        pid_ = pixels_ ? launchDecoder(program_, ends[1], memory_) : -1;
        close(ends[1]);
        if (pid_ < 0) {
            stop();
            throw ContentError("the picture decoder " + program_.string() + " can't be started");
        }
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        if (pixels_) munmap(pixels_, decoding::memoryBytes);
        pixels_ = nullptr;
        for (int* descriptor : {&socket_, &memory_}) {
            if (*descriptor >= 0) close(*descriptor);
            *descriptor = -1;
        }
        pid_ = -1;
        known_.clear();
    }

    std::filesystem::path program_;
    std::mutex mutex_;
    pid_t pid_ = -1;
    int socket_ = -1;
    int memory_ = -1;
    unsigned char* pixels_ = nullptr;  ///< The memory, mapped once for the life of the decoder.
    std::size_t memoryBytes_ = 0;      ///< Of it, what pixels may be left in.
    std::set<std::uint32_t> known_;    ///< What this run of the decoder has read.
    std::uint32_t lastDocument_ = 0;
};

namespace {

/// A picture that the decoder has read, and draws on request.
class DecodedPicture final : public PictureFile {
public:
    DecodedPicture(std::shared_ptr<Decoder::Process> process, std::uint32_t document, stage::Size size,
                   std::string name, std::string bytes)
        : PictureFile(size),
          process_(std::move(process)),
          document_(document),
          name_(std::move(name)),
          bytes_(std::move(bytes)) {}
    ~DecodedPicture() override { process_->forget(document_); }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    void draw(cairo_t* cairo) const override {
        if (isBroken_) return;
        cairo_matrix_t ctm;
        cairo_get_matrix(cairo, &ctm);
        const stage::Matrix toTarget =
            stage::Matrix{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0} *
            stage::Matrix{.a = 1 / size().width, .d = 1 / size().height, .tx = box().x, .ty = box().y};
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        const stage::Matrix toDevice{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0};
        const PixelRect area =
            PixelRect::around(toTarget.apply(stage::Rect{0, 0, size().width, size().height}))
                .intersected(
                    PixelRect::around(toDevice.apply(stage::Rect{left, top, right - left, bottom - top})));
        if (area.isEmpty()) return;
        try {
            process_->draw(document_, bytes_, toTarget, area, cairo);
        } catch (const stage::ContentError& error) {
            isBroken_ = true;
            process_->diagnostics << "error: " << name_ << ": " << error.what() << '\n';
        }
    }

    std::size_t bytes() const override { return bytes_.size() + maskBytes(); }

private:
    std::shared_ptr<Decoder::Process> process_;
    std::uint32_t document_;
    std::string name_;
    std::string bytes_;  ///< Read again by a decoder that has been started anew.
    mutable bool isBroken_ = false;
};

}  // namespace

Decoder::Decoder(std::filesystem::path program, std::ostream& diagnostics)
    : process_(std::make_shared<Process>(std::move(program), diagnostics)) {}

std::shared_ptr<const PictureFile> Decoder::read(std::string name, std::string bytes) {
    const std::uint32_t document = process_->newDocument();
    const stage::Size size = process_->read(document, bytes);
    return std::make_shared<DecodedPicture>(process_, document, size, std::move(name), std::move(bytes));
}

}  // namespace desktop
