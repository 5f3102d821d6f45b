#include "desktop/Decoder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "desktop/Cache.h"
#include "desktop/Launch.h"
#include "desktop/PictureFile.h"
#include "stage/Trace.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using decoding::Clock;
using stage::ContentError;

constexpr Clock::duration mostTime = decoding::mostOrderTime;
/// A decoder that has not said that it is ready by then is taken for one that can't start. It is slow only
/// on a machine that is very busy, or while the fonts are first looked at.
constexpr Clock::duration mostStartTime = 30s;
/// Memory beyond this is given back after each drawing, while this much, which holds a full-screen backdrop,
/// is kept: drawing into memory that is already there is much quicker.
constexpr std::size_t keptMemoryBytes = 16 * megabyte;
/// A drawing that took longer than this is kept by its picture, since the next one may take too long.
constexpr Clock::duration slowDrawing = 250ms;
constexpr std::size_t mostKeptDrawingBytes = 8 * megabyte;

/// The bytes of `value`, as part of an order.
template <class Value>
std::string_view asBytes(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

bool isOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7F; });
}

}  // namespace

/// The decoder, seen from the player.
class Decoder::Process {
public:
    /// How an order came to nothing.
    struct Failed : ContentError {
        enum class Kind {
            Refused,  ///< The decoder said why.
            Late,     ///< The decoder took too long, and was stopped.
            Lost,     ///< The decoder went away, or said something that makes no sense, and was stopped.
            Starved,  ///< The decoder ran out of memory, and was stopped.
        };

        Failed(Kind kind, const std::string& reason) : ContentError(reason), kind(kind) {}

        Kind kind;
    };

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

    /// Throws `Failed`.
    stage::Size read(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
                     Clock::duration& timeLeft) {
        return persevering(timeLeft, [&] { return readHere(document, bytes, trial, timeLeft); });
    }

    /// Draws `document` as `drawing` says, and hands the pixels to `use` while they last. Throws `Failed`.
    void draw(std::uint32_t document, const std::string& bytes, const decoding::Drawing& drawing,
              const std::function<void(const Surface&)>& use, Clock::duration& timeLeft) {
        persevering(timeLeft, [&] { drawHere(document, bytes, drawing, use, timeLeft); });
    }

    /// What a drawing may take: tried twice, and read again before the second try.
    static constexpr Clock::duration drawingTime = 3 * mostTime;

    void forget(std::uint32_t document) {
        if (!known_.erase(document) || process_ < 0) return;
        const decoding::Header order{.order = decoding::Order::Forget, .document = document};
        if (!decoding::sendAll(socket_, &order, sizeof order, Clock::now() + mostTime)) stop();
    }

    std::uint32_t newDocument() { return ++lastDocument_; }

    std::ostream& diagnostics;

private:
    using Kind = Failed::Kind;

    /// Does `work`, and if the decoder was lost or late on the way, once more in a decoder started anew: the
    /// one that was running may have gone down with an earlier picture, or been held up or ended from
    /// outside. A failure that repeats in a fresh decoder is the picture's. A refusal is final, and so is a
    /// failure that leaves no time.
    template <class Work>
    std::invoke_result_t<const Work&> persevering(const Clock::duration& timeLeft, const Work& work) {
        try {
            return work();
        } catch (const Failed& failed) {
            if (failed.kind == Kind::Refused || timeLeft <= Clock::duration::zero()) throw;
        }
        return work();
    }

    stage::Size readHere(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
                         Clock::duration& timeLeft) {
        const decoding::Reply reply =
            ask({.order = decoding::Order::Read, .document = document}, {asBytes(trial), bytes}, timeLeft);
        if (!decoding::isPictureSize(reply.width, reply.height))
            lose("the picture decoder gives a size out of range");
        known_.insert(document);
        return {reply.width, reply.height};
    }

    void drawHere(std::uint32_t document, const std::string& bytes, const decoding::Drawing& drawing,
                  const std::function<void(const Surface&)>& use, Clock::duration& timeLeft) {
        if (!known_.contains(document)) readHere(document, bytes, {}, timeLeft);
        const auto stride = decoding::strideOf(drawing);
        if (!stride) throw Failed(Kind::Refused, "the picture is too large to draw");
        const decoding::Reply reply =
            ask({.order = decoding::Order::Draw, .document = document}, {asBytes(drawing)}, timeLeft);
        if (reply.width != 0 || reply.height != 0) lose("the picture decoder's answer makes no sense");
        use(Surface(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_ARGB32, drawing.width,
                                                        drawing.height, *stride)));
        // To the end, whatever was drawn: a decoder that has written elsewhere keeps none of it.
        fallocate(memory_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, keptMemoryBytes,
                  decoding::memoryBytes - keptMemoryBytes);
    }

    /// Sends `order`, numbered, and the parts of its payload, and waits for the reply, all within `timeLeft`
    /// or `mostTime`, whichever is less, and takes the time off `timeLeft`. Throws `Failed`.
    decoding::Reply ask(decoding::Header order, std::initializer_list<std::string_view> payload,
                        Clock::duration& timeLeft) {
        awaitReady();
        const auto began = Clock::now();
        const auto deadline = began + std::min(mostTime, timeLeft);
        struct Charge {
            Clock::duration& timeLeft;
            Clock::time_point began;
            ~Charge() { timeLeft -= Clock::now() - began; }
        } charge{timeLeft, began};

        order.number = ++lastOrder_;
        for (const std::string_view part : payload) order.bytes += part.size();
        bool isAnswered = decoding::sendAll(socket_, &order, sizeof order, deadline);
        for (const std::string_view part : payload)
            isAnswered = isAnswered && decoding::sendAll(socket_, part.data(), part.size(), deadline);
        decoding::Reply reply;
        isAnswered = isAnswered && decoding::receiveAll(socket_, &reply, sizeof reply, deadline);
        if (!isAnswered) {
            if (Clock::now() >= deadline) {
                stop();
                throw Failed(Kind::Late, order.order == decoding::Order::Read
                                             ? "the picture takes too long to read"
                                             : "the picture takes too long to draw");
            }
            lose("the picture brings down its decoder");
        }
        if (reply.number != order.number) lose("the picture decoder answers out of turn");
        if (reply.isRefused > decoding::outOfMemory || reply.bytes > decoding::mostReasonBytes ||
            (reply.isRefused != 1 && reply.bytes != 0)) {
            lose("the picture decoder's answer makes no sense");
        }
        if (!reply.isRefused) return reply;
        if (reply.isRefused == decoding::outOfMemory) {
            stop();
            throw Failed(Kind::Starved, "the picture needs more memory than the picture decoder has");
        }
        std::string reason(reply.bytes, '\0');
        if (!decoding::receiveAll(socket_, reason.data(), reason.size(), deadline)) {
            lose("the picture decoder stops in the middle of an answer");
        }
        if (reason.empty() || !isOneLine(reason)) lose("the picture decoder's answer makes no sense");
        throw Failed(Kind::Refused, reason);
    }

    /// Stops the decoder, which can no longer be believed.
    [[noreturn]] void lose(const std::string& reason) {
        stop();
        throw Failed(Kind::Lost, reason);
    }

    /// Starts the decoder if need be, and waits for it to say that it is ready. A slow start is waited for,
    /// with a line, outside the time of any order.
    void awaitReady() {
        if (process_ < 0) start();
        if (isReady_) return;
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        const auto startedBy = Clock::now() + mostStartTime;
        if (poll(&ready, 1, std::chrono::duration_cast<std::chrono::milliseconds>(mostTime).count()) == 0) {
            diagnostics << "The picture decoder is slow to start; Lumerind waits for it.\n" << std::flush;
        }
        decoding::Reply greeting;
        if (!decoding::receiveAll(socket_, &greeting, sizeof greeting, startedBy)) {
            lose("the picture decoder doesn't start");
        }
        if (greeting.number != 0 || greeting.isRefused != 0 || greeting.bytes > decoding::mostReasonBytes ||
            greeting.width != 0 || greeting.height != 0) {
            lose("the picture decoder's answer makes no sense");
        }
        std::string lacking(greeting.bytes, '\0');
        if (!decoding::receiveAll(socket_, lacking.data(), lacking.size(), startedBy) || !isOneLine(lacking))
            lose("the picture decoder's answer makes no sense");
        // Said once, though each decoder that is started again says it.
        if (!lacking.empty() && !isLackingSaid_) {
            diagnostics << "The picture decoder is confined without what this kernel lacks: "
                        << stage::printable(lacking) << ".\n"
                        << std::flush;
            isLackingSaid_ = true;
        }
        isReady_ = true;
    }

    void start() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw Failed(Kind::Lost, "the picture decoder can't be started");
        socket_ = ends[0];
        // Sealed at its full size, the memory can't be taken from under the player's pages by the decoder.
        memory_ = memfd_create("pictures", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        const bool isSealed = memory_ >= 0 && ftruncate(memory_, decoding::memoryBytes) == 0 &&
                              fcntl(memory_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0;
        void* mapped =
            isSealed ? mmap(nullptr, decoding::memoryBytes, PROT_READ, MAP_SHARED, memory_, 0) : MAP_FAILED;
        pixels_ = mapped == MAP_FAILED ? nullptr : static_cast<unsigned char*>(mapped);
        const pid_t pid = pixels_ ? launchDecoder(program_, ends[1], memory_) : -1;
        close(ends[1]);
        isReady_ = false;
        // Its number may be another's once it has gone, as soon as it goes where the player has its children
        // reaped for it. A decoder gone by now can't be held, nor can a process that has taken its number.
        process_ = pid > 0 ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1;
        siginfo_t child{};
        if (process_ >= 0 && waitid(P_PIDFD, process_, &child, WEXITED | WNOHANG | WNOWAIT) != 0) {
            close(process_);
            process_ = -1;
        }
        if (process_ < 0) {
            // One that runs on ends once it finds its socket closed.
            stop();
            throw Failed(Kind::Lost,
                         "the picture decoder " + stage::printable(program_.string()) + " can't be started");
        }
    }

    void stop() {
        if (process_ >= 0) {
            syscall(SYS_pidfd_send_signal, process_, SIGKILL, nullptr, 0);
            // Gone either way: reaped here, or by the system for a player that leaves its children to it.
            siginfo_t ended{};
            while (waitid(P_PIDFD, process_, &ended, WEXITED) < 0 && errno == EINTR) {
            }
            close(process_);
        }
        if (pixels_) munmap(pixels_, decoding::memoryBytes);
        pixels_ = nullptr;
        for (int* descriptor : {&socket_, &memory_}) {
            if (*descriptor >= 0) close(*descriptor);
            *descriptor = -1;
        }
        process_ = -1;
        known_.clear();
    }

    std::filesystem::path program_;
    int process_ = -1;  ///< A descriptor of the decoder's process, while it runs.
    bool isReady_ = false;
    bool isLackingSaid_ = false;
    int socket_ = -1;
    int memory_ = -1;
    unsigned char* pixels_ = nullptr;  ///< The memory, mapped once for the life of the decoder.
    std::set<std::uint32_t> known_;    ///< What this run of the decoder has read.
    std::uint32_t lastDocument_ = 0;
    std::uint64_t lastOrder_ = 0;
};

namespace {

/// A picture that the decoder has read, and draws on request.
class DecodedPicture final : public PictureFile {
public:
    DecodedPicture(std::shared_ptr<Decoder::Process> process, std::uint32_t document, stage::Size size,
                   stage::Size tried, std::string name, std::string bytes)
        : PictureFile(size),
          process_(std::move(process)),
          document_(document),
          tried_(tried),
          name_(std::move(name)),
          bytes_(std::move(bytes)) {}
    ~DecodedPicture() override { process_->forget(document_); }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    void draw(cairo_t* cairo) const override {
        if (verdict_ == Verdict::Broken) return;
        cairo_matrix_t ctm;
        cairo_get_matrix(cairo, &ctm);
        const stage::Matrix toDevice{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0};
        const stage::Matrix toTarget =
            toDevice *
            stage::Matrix{.a = 1 / size().width, .d = 1 / size().height, .tx = box().x, .ty = box().y};
        if (verdict_ == Verdict::Slow) {
            drawKept(cairo, toTarget);
            return;
        }
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        const PixelRect area =
            PixelRect::around(toTarget.apply(stage::Rect{0, 0, size().width, size().height}))
                .intersected(
                    PixelRect::around(toDevice.apply(stage::Rect{left, top, right - left, bottom - top})));
        if (area.isEmpty()) return;

        const stage::Matrix toArea =
            stage::Matrix{.tx = -static_cast<double>(area.x), .ty = -static_cast<double>(area.y)} * toTarget;
        const auto began = Clock::now();
        Clock::duration timeLeft = Decoder::Process::drawingTime;
        try {
            const auto use = [&](const Surface& drawn) {
                // Artwork is drawn onto clear pixels, which a copy can take the place of.
                cairo_save(cairo);
                cairo_identity_matrix(cairo);
                cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cairo, drawn.get(), area.x, area.y);
                addRectangle(cairo, area);
                cairo_fill(cairo);
                cairo_restore(cairo);
                if (Clock::now() - began > slowDrawing && bytesOf(drawn) <= mostKeptDrawingBytes)
                    keep(drawn, toArea);
            };
            process_->draw(document_, bytes_, drawingFor(toArea, area.width, area.height), use, timeLeft);
        } catch (const Decoder::Process::Failed& failed) {
            verdict_ = failed.kind == Decoder::Process::Failed::Kind::Late ? Verdict::Slow : Verdict::Broken;
            process_->diagnostics << "error: " << stage::printable(name_) << ": "
                                  << stage::printable(failed.what()) << '\n';
            if (verdict_ == Verdict::Slow) drawKept(cairo, toTarget);
        }
    }

    void tryAt(stage::Size shown, Clock::duration& timeLeft) const override {
        if (shown.width <= tried_.width && shown.height <= tried_.height) return;
        const stage::Matrix toPixel{.a = shown.width / size().width, .d = shown.height / size().height};
        process_->draw(
            document_, bytes_, drawingFor(toPixel, 1, 1), [](const Surface&) {}, timeLeft);
        tried_ = {std::max(shown.width, tried_.width), std::max(shown.height, tried_.height)};
    }

    std::size_t bytes() const override {
        return bytes_.size() + maskBytes() + (kept_ ? decoding::bytesOf(kept_->pixels) : 0);
    }

protected:
    bool isSound() const override { return verdict_ == Verdict::Sound; }

private:
    enum class Verdict {
        Sound,
        Slow,    ///< Too slow to draw at a new size, so the last slow drawing stands in.
        Broken,  ///< Draws nothing.
    };

    /// A drawing, and the matrix that took the picture's own pixels to its pixels.
    struct Kept {
        Surface pixels;
        stage::Matrix toPixels;
    };

    static decoding::Drawing drawingFor(const stage::Matrix& m, int width, int height) {
        return {.matrix = {m.a, m.b, m.c, m.d, m.tx, m.ty}, .width = width, .height = height};
    }

    void keep(const Surface& drawn, const stage::Matrix& toPixels) const {
        const PixelRect area = areaOf(drawn);
        Surface copy = makeSurface(area.width, area.height);
        const Context context = contextOn(copy);
        cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(context.get(), drawn.get(), 0, 0);
        cairo_paint(context.get());
        kept_ = Kept{std::move(copy), toPixels};
    }

    void drawKept(cairo_t* cairo, const stage::Matrix& toTarget) const {
        const auto fromKept = kept_ ? kept_->toPixels.inverse() : std::nullopt;
        if (!fromKept) return;
        const PixelRect whole = areaOf(kept_->pixels);
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        transform(cairo, toTarget * *fromKept);
        drawStretched(cairo, kept_->pixels,
                      {0, 0, static_cast<double>(whole.width), static_cast<double>(whole.height)});
        cairo_restore(cairo);
    }

    std::shared_ptr<Decoder::Process> process_;
    std::uint32_t document_;
    mutable stage::Size tried_;  ///< The largest size at which it has been drawn on trial.
    std::string name_;
    std::string bytes_;  ///< Read again by a decoder that has been started anew.
    mutable Verdict verdict_ = Verdict::Sound;
    mutable std::optional<Kept> kept_;
};

}  // namespace

Decoder::Decoder(std::filesystem::path program, std::ostream& diagnostics)
    : process_(std::make_shared<Process>(std::move(program), diagnostics)) {}

std::shared_ptr<const PictureFile> Decoder::read(std::string name, std::string bytes, stage::Size shown,
                                                 Clock::duration& timeLeft) {
    const std::uint32_t document = process_->newDocument();
    const stage::Size size = process_->read(document, bytes, {shown.width, shown.height}, timeLeft);
    const stage::Size tried{shown.width > 0 ? shown.width : size.width,
                            shown.height > 0 ? shown.height : size.height};
    return std::make_shared<DecodedPicture>(process_, document, size, tried, std::move(name),
                                            std::move(bytes));
}

}  // namespace desktop
