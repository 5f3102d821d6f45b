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
#include <cmath>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <utility>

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
/// Of the drawings made on trial, those that are kept for the screen: four screens' worth.
constexpr std::size_t mostTrialBytes = 32 * megabyte;

/// The bytes of `value`, as part of an order.
template <class Value>
std::string_view asBytes(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

bool isOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7F; });
}

}  // namespace

/// The decoder, seen from the player. It serves one order at a time, and an order need not be waited for
/// to its end: its reply is taken in before the next order is sent.
class Decoder::Process {
public:
    /// How an order came to nothing.
    struct Failed : ContentError {
        enum class Kind {
            Refused,  ///< The decoder said why.
            Late,     ///< The decoder took too long, and was stopped.
            Lost,     ///< The decoder went away, or said something that makes no sense, and was stopped.
            Starved,  ///< The decoder ran out of memory, and was stopped.
            Unready,  ///< The time that the caller had ran out first. The decoder was not to blame.
        };

        Failed(Kind kind, const std::string& reason) : ContentError(reason), kind(kind) {}

        Kind kind;
    };

    /// Is told how a drawing that was ordered ends, unless it has gone by then.
    class Receiver {
    public:
        virtual void received(const Surface& pixels, const decoding::Drawing& drawing,
                              Clock::duration taken) = 0;
        virtual void failed(const Failed& failure) = 0;

    protected:
        ~Receiver() = default;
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
        return persevering(timeLeft, [&] { return readHere(document, bytes, trial, timeLeft, false); });
    }

    /// Draws `document` as `drawing` says, and hands the pixels to `use` while they last. Throws `Failed`.
    void draw(std::uint32_t document, const std::string& bytes, const decoding::Drawing& drawing,
              const std::function<void(const Surface&)>& use, Clock::duration& timeLeft) {
        persevering(timeLeft, [&] { drawHere(document, bytes, drawing, use, timeLeft); });
    }

    /// What a drawing may take: tried twice, and read again before the second try.
    static constexpr Clock::duration drawingTime = 3 * mostTime;

    /// Orders `drawing` of `document` for `receiver`, without waiting for it, if the decoder has nothing
    /// else to do by `until`. A decoder that has been started anew reads the picture first, and the drawing
    /// is ordered next time. False if nothing was ordered for it. Throws `Failed`, but never `Unready`.
    bool order(std::uint32_t document, const std::string& bytes, const decoding::Drawing& drawing,
               Receiver& receiver, Clock::time_point until) {
        if (!settle(until)) return false;
        Clock::duration timeLeft = until - Clock::now();
        try {
            noticeLoss();
            awaitReady(timeLeft);
            if (!known_.contains(document)) {
                send({.order = decoding::Order::Read, .document = document},
                     {asBytes(decoding::Trial{}), bytes}, Then::Keep);
                return false;
            }
            checkDrawing(drawing);
            send({.order = decoding::Order::Draw, .document = document}, {asBytes(drawing)}, Then::Hand);
            outstanding_->drawing = drawing;
            outstanding_->receiver = &receiver;
            return true;
        } catch (const Failed& failed) {
            if (failed.kind == Kind::Unready) return false;
            throw;
        }
    }

    /// Takes in the reply to the order that is outstanding, if it comes by `until`, and tells whoever
    /// ordered it. False if it is still outstanding then.
    bool settle(Clock::time_point until) {
        if (!outstanding_) return true;
        const Outstanding done = *outstanding_;
        try {
            const decoding::Reply reply = awaitReply(until);
            if (done.order == decoding::Order::Read) {
                if (done.then == Then::Keep) known_.insert(done.document);
                if (done.then == Then::Forget) forget(done.document, true);
                return true;
            }
            if (reply.width != 0 || reply.height != 0) lose("the picture decoder's answer makes no sense");
            if (done.receiver) {
                deliver(done.drawing, [&](const Surface& pixels) {
                    done.receiver->received(pixels, done.drawing, Clock::now() - done.sent);
                });
            }
        } catch (const Failed& failed) {
            if (failed.kind == Kind::Unready) return false;
            if (done.receiver) done.receiver->failed(failed);
        }
        return true;
    }

    /// Of the order that is outstanding, if any: whom it is for.
    const Receiver* awaited() const { return outstanding_ ? outstanding_->receiver : nullptr; }

    void forget(std::uint32_t document, bool isKnown = false) {
        if (outstanding_ && outstanding_->document == document) {
            outstanding_->receiver = nullptr;
            if (outstanding_->order == decoding::Order::Read) outstanding_->then = Then::Forget;
        }
        if (!(known_.erase(document) || isKnown) || process_ < 0) return;
        const decoding::Header order{.order = decoding::Order::Forget, .document = document};
        if (!decoding::sendAll(socket_, &order, sizeof order, Clock::now() + mostTime)) stop();
    }

    std::uint32_t newDocument() { return ++lastDocument_; }

    std::ostream& diagnostics;

private:
    using Kind = Failed::Kind;

    /// What becomes of a reply that nobody waits for any more.
    enum class Then {
        Keep,    ///< A picture read: the decoder has it.
        Forget,  ///< A picture read for nobody: the decoder is told to forget it.
        Hand,    ///< A drawing: its pixels go to the receiver.
    };

    struct Outstanding {
        decoding::Order order;
        std::uint32_t document;
        std::uint64_t number;
        Then then;
        Clock::time_point sent;
        decoding::Drawing drawing;
        Receiver* receiver = nullptr;
    };

    /// Does `work`, and if the decoder was lost or late on the way, once more in a decoder started anew: the
    /// one that was running may have gone down with an earlier picture, or been held up or ended from
    /// outside. A failure that repeats in a fresh decoder is the picture's. A refusal is final, and so is a
    /// failure that leaves no time.
    template <class Work>
    std::invoke_result_t<const Work&> persevering(const Clock::duration& timeLeft, const Work& work) {
        try {
            return work();
        } catch (const Failed& failed) {
            if (failed.kind == Kind::Refused || failed.kind == Kind::Unready ||
                timeLeft <= Clock::duration::zero())
                throw;
        }
        return work();
    }

    stage::Size readHere(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
                         Clock::duration& timeLeft, bool isKept) {
        noticeLoss();
        const decoding::Reply reply =
            ask({.order = decoding::Order::Read, .document = document}, {asBytes(trial), bytes}, timeLeft,
                isKept ? Then::Keep : Then::Forget);
        if (!decoding::isPictureSize(reply.width, reply.height))
            lose("the picture decoder gives a size out of range");
        known_.insert(document);
        return {reply.width, reply.height};
    }

    void drawHere(std::uint32_t document, const std::string& bytes, const decoding::Drawing& drawing,
                  const std::function<void(const Surface&)>& use, Clock::duration& timeLeft) {
        noticeLoss();
        if (!known_.contains(document)) readHere(document, bytes, {}, timeLeft, true);
        checkDrawing(drawing);
        const decoding::Reply reply = ask({.order = decoding::Order::Draw, .document = document},
                                          {asBytes(drawing)}, timeLeft, Then::Hand);
        if (reply.width != 0 || reply.height != 0) lose("the picture decoder's answer makes no sense");
        deliver(drawing, use);
    }

    static void checkDrawing(const decoding::Drawing& drawing) {
        if (!decoding::strideOf(drawing)) throw Failed(Kind::Refused, "the picture is too large to draw");
    }

    /// Hands the pixels of `drawing`, which the decoder has just left in the memory, to `use`.
    void deliver(const decoding::Drawing& drawing, const std::function<void(const Surface&)>& use) {
        const auto stride = decoding::strideOf(drawing);
        use(Surface(cairo_image_surface_create_for_data(pixels_, CAIRO_FORMAT_ARGB32, drawing.width,
                                                        drawing.height, *stride)));
        giveBackMemory();
    }

    /// Gives back the shared memory beyond what is kept, to its end, whatever was drawn: a decoder that has
    /// written elsewhere, even while it only read, keeps none of it.
    void giveBackMemory() {
        fallocate(memory_, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, keptMemoryBytes,
                  decoding::memoryBytes - keptMemoryBytes);
    }

    /// Sends `order`, numbered, and the parts of its payload, and waits for the reply, all within `timeLeft`
    /// and `mostTime`, and takes the time off `timeLeft`. With no time left, nothing is sent. If the time
    /// runs out first, the order is left outstanding, and its reply becomes what `then` says. Throws
    /// `Failed`.
    decoding::Reply ask(decoding::Header order, std::initializer_list<std::string_view> payload,
                        Clock::duration& timeLeft, Then then) {
        const auto began = Clock::now();
        struct Charge {
            Clock::duration& timeLeft;
            Clock::time_point began;
            ~Charge() { timeLeft -= Clock::now() - began; }
        } charge{timeLeft, began};
        const auto until = began + timeLeft;
        // Another picture's drawing, which was not waited for.
        if (!settle(until)) throw unready(order.order);
        Clock::duration startTime = until - Clock::now();
        awaitReady(startTime);
        if (Clock::now() >= until) throw unready(order.order);
        send(order, payload, then);
        return awaitReply(until);
    }

    static Failed unready(decoding::Order order) {
        return Failed(Kind::Unready, order == decoding::Order::Read ? "the picture takes too long to read"
                                                                    : "the picture takes too long to draw");
    }

    /// Throws `Failed`, and leaves the order outstanding.
    void send(decoding::Header order, std::initializer_list<std::string_view> payload, Then then) {
        const auto deadline = Clock::now() + mostTime;
        order.number = ++lastOrder_;
        for (const std::string_view part : payload) order.bytes += part.size();
        outstanding_ = Outstanding{.order = order.order,
                                   .document = order.document,
                                   .number = order.number,
                                   .then = then,
                                   .sent = Clock::now()};
        bool isSent = decoding::sendAll(socket_, &order, sizeof order, deadline);
        for (const std::string_view part : payload)
            isSent = isSent && decoding::sendAll(socket_, part.data(), part.size(), deadline);
        if (!isSent) {
            outstanding_.reset();
            if (Clock::now() >= deadline) late(order.order);
            lose("the picture brings down its decoder");
        }
    }

    /// Waits for the reply to the order that is outstanding, until `until` or `mostTime` after it was sent,
    /// whichever comes first, and checks it. If it doesn't come by `until`, it stays outstanding. Throws
    /// `Failed`.
    decoding::Reply awaitReply(Clock::time_point until) {
        const Outstanding awaited = *outstanding_;
        const auto deadline = awaited.sent + mostTime;
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(until, deadline) - Clock::now());
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, wait.count()))) == 0) {
            if (Clock::now() < deadline) throw unready(awaited.order);
            late(awaited.order);
        }
        decoding::Reply reply;
        if (!decoding::receiveAll(socket_, &reply, sizeof reply, deadline)) {
            if (Clock::now() >= deadline) late(awaited.order);
            lose("the picture brings down its decoder");
        }
        if (reply.number != awaited.number) lose("the picture decoder answers out of turn");
        if (reply.isRefused > decoding::outOfMemory || reply.bytes > decoding::mostReasonBytes ||
            (reply.isRefused != 1 && reply.bytes != 0)) {
            lose("the picture decoder's answer makes no sense");
        }
        outstanding_.reset();
        if (awaited.order == decoding::Order::Read) giveBackMemory();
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

    [[noreturn]] void late(decoding::Order order) {
        stop();
        throw Failed(Kind::Late, order == decoding::Order::Read ? "the picture takes too long to read"
                                                                : "the picture takes too long to draw");
    }

    /// Stops the decoder, which can no longer be believed.
    [[noreturn]] void lose(const std::string& reason) {
        stop();
        throw Failed(Kind::Lost, reason);
    }

    /// A decoder that has nothing to say can only have gone away, or be talking out of turn: either way
    /// it is stopped, to be started anew. That is no picture's fault, and costs none its second try.
    void noticeLoss() {
        if (process_ < 0 || !isReady_ || outstanding_) return;
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 0) != 0) stop();
    }

    /// Starts the decoder if need be, and waits for it to say that it is ready, within `timeLeft`, which it
    /// takes the time off. A slow start is waited for, with a line, up to `mostStartTime`, whichever
    /// order is given meanwhile.
    void awaitReady(Clock::duration& timeLeft) {
        if (process_ < 0) start();
        if (isReady_) return;
        const auto began = Clock::now();
        const auto until = began + timeLeft;
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        const auto quick = std::chrono::ceil<std::chrono::milliseconds>(
            std::min({startedAt_ + mostTime, readyBy_, until}) - began);
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, quick.count()))) == 0 &&
            Clock::now() >= startedAt_ + mostTime && !isSlowToStart_) {
            isSlowToStart_ = true;
            diagnostics << "The picture decoder is slow to start; Lumerind waits for it.\n" << std::flush;
        }
        ready.revents = 0;
        const auto rest =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(readyBy_, until) - Clock::now());
        const bool hasSpoken = poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, rest.count()))) > 0;
        timeLeft -= Clock::now() - began;
        if (!hasSpoken) {
            if (Clock::now() >= readyBy_) lose("the picture decoder doesn't start");
            throw Failed(Kind::Unready, "the picture decoder is not ready yet");
        }
        decoding::Reply greeting;
        if (!decoding::receiveAll(socket_, &greeting, sizeof greeting, readyBy_)) {
            lose("the picture decoder doesn't start");
        }
        if (greeting.number != 0 || greeting.isRefused > 1 || greeting.bytes > decoding::mostReasonBytes ||
            greeting.width != 0 || greeting.height != 0) {
            lose("the picture decoder's answer makes no sense");
        }
        std::string lacking(greeting.bytes, '\0');
        if (!decoding::receiveAll(socket_, lacking.data(), lacking.size(), readyBy_) || !isOneLine(lacking))
            lose("the picture decoder's answer makes no sense");
        if (greeting.isRefused) {
            // It would fail the same way each time.
            diagnostics << "The picture decoder can't be confined, so no picture is drawn: "
                        << stage::printable(lacking) << ".\n"
                        << std::flush;
            isUnconfinable_ = true;
            stop();
            throw unconfinable();
        }
        // Said once, though each decoder that is started again says it.
        if (!lacking.empty() && !isLackingSaid_) {
            diagnostics << "The picture decoder is confined without what this kernel lacks: "
                        << stage::printable(lacking) << ".\n"
                        << std::flush;
            isLackingSaid_ = true;
        }
        isReady_ = true;
    }

    static Failed unconfinable() { return Failed(Kind::Refused, "the picture decoder can't be confined"); }

    void start() {
        if (isUnconfinable_) throw unconfinable();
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
        isSlowToStart_ = false;
        startedAt_ = Clock::now();
        readyBy_ = startedAt_ + mostStartTime;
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
        outstanding_.reset();
    }

    std::filesystem::path program_;
    int process_ = -1;  ///< A descriptor of the decoder's process, while it runs.
    bool isReady_ = false;
    bool isLackingSaid_ = false;
    bool isUnconfinable_ = false;  ///< Once a decoder has said so, none is started again.
    bool isSlowToStart_ = false;
    Clock::time_point startedAt_;
    Clock::time_point readyBy_;  ///< After which a decoder that has not said that it is ready is lost.
    int socket_ = -1;
    int memory_ = -1;
    unsigned char* pixels_ = nullptr;  ///< The memory, mapped once for the life of the decoder.
    std::set<std::uint32_t> known_;    ///< What this run of the decoder has read.
    std::optional<Outstanding> outstanding_;
    std::uint32_t lastDocument_ = 0;
    std::uint64_t lastOrder_ = 0;
};

namespace {

using Budget = stage::PictureSource::Budget;
using Failed = Decoder::Process::Failed;

/// The part of a drawing that a trial draws, which is as much as a screen shows.
constexpr int mostTriedSide = 2048;

/// The same pixels, but for rounding: a drawing on trial and one for the screen reach the same matrix
/// by different sums.
bool areAlike(const decoding::Drawing& one, const decoding::Drawing& other) {
    const auto isNear = [](double x, double y) {
        return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
    };
    return std::ranges::equal(one.matrix, other.matrix, isNear) && one.width == other.width &&
           one.height == other.height;
}

Surface copyOf(const Surface& drawn) {
    const PixelRect area = areaOf(drawn);
    Surface copy = makeSurface(area.width, area.height);
    const Context context = contextOn(copy);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), drawn.get(), 0, 0);
    cairo_paint(context.get());
    return copy;
}

}  // namespace

/// The latest drawings made on trial, up to `mostTrialBytes`, so that a picture's first drawing on screen
/// needn't be made again where it is shown as it was tried. Each is given up once its picture is drawn.
class Decoder::Trials {
public:
    void keep(std::uint32_t document, const decoding::Drawing& drawing, const Surface& drawn) {
        remove(document);
        if (bytesOf(drawn) > mostTrialBytes) return;
        kept_.push_back({document, drawing, copyOf(drawn)});
        bytes_ += bytesOf(kept_.back().pixels);
        while (bytes_ > mostTrialBytes) {
            bytes_ -= bytesOf(kept_.front().pixels);
            kept_.pop_front();
        }
    }

    /// The trial drawing of `document`, if it is `drawing`. Either way, the picture's trial is given up.
    std::optional<Surface> take(std::uint32_t document, const decoding::Drawing& drawing) {
        std::optional<Trial> trial = remove(document);
        if (!trial || !areAlike(trial->drawing, drawing)) return std::nullopt;
        return std::move(trial->pixels);
    }

    void forget(std::uint32_t document) { remove(document); }

    std::size_t bytesHeldFor(std::uint32_t document) const {
        const auto found = std::ranges::find(kept_, document, &Trial::document);
        return found == kept_.end() ? 0 : bytesOf(found->pixels);
    }

private:
    struct Trial {
        std::uint32_t document;
        decoding::Drawing drawing;
        Surface pixels;
    };

    std::optional<Trial> remove(std::uint32_t document) {
        const auto found = std::ranges::find(kept_, document, &Trial::document);
        if (found == kept_.end()) return std::nullopt;
        bytes_ -= bytesOf(found->pixels);
        Trial trial = std::move(*found);
        kept_.erase(found);
        return trial;
    }

    std::deque<Trial> kept_;  ///< The oldest first.
    std::size_t bytes_ = 0;
};

namespace {

/// A picture that the decoder has read, and draws on request.
class DecodedPicture final : public PictureFile, private Decoder::Process::Receiver {
public:
    DecodedPicture(std::shared_ptr<Decoder::Process> process, std::shared_ptr<Decoder::Trials> trials,
                   std::uint32_t document, stage::Size size, std::string name, std::string bytes)
        : PictureFile(size),
          process_(std::move(process)),
          trials_(std::move(trials)),
          document_(document),
          name_(std::move(name)),
          bytes_(std::move(bytes)) {}
    ~DecodedPicture() override {
        trials_->forget(document_);
        process_->forget(document_);
    }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    void draw(cairo_t* cairo) const override {
        const auto place = placeOn(cairo);
        if (!place) return;
        if (isKept(place->drawing)) {
            drawKept(cairo, place->toTarget);
            return;
        }
        const auto began = Clock::now();
        Clock::duration timeLeft = Decoder::Process::drawingTime;
        try {
            const auto use = [&](const Surface& drawn) {
                copy(cairo, drawn, place->area);
                if (Clock::now() - began > slowDrawing) keep(drawn, place->drawing, true);
            };
            process_->draw(document_, bytes_, place->drawing, use, timeLeft);
        } catch (const Failed& failed) {
            judge(failed);
            if (verdict_ == Verdict::Slow) drawKept(cairo, place->toTarget);
        }
    }

    Drawn drawBy(cairo_t* cairo, Clock::time_point deadline, bool isStill) const override {
        const auto place = placeOn(cairo);
        if (!place) return Drawn::Whole;
        if (auto tried = trials_->take(document_, place->drawing); tried && !isKept(place->drawing))
            kept_ = Kept{std::move(*tried), place->drawing, toPixelsOf(place->drawing), false};
        // A picture that is slow to draw is drawn anew only once it rests.
        if (!isKept(place->drawing) && (isStill || !isSlowToDraw_)) await(place->drawing, deadline);
        if (verdict_ == Verdict::Broken) return Drawn::Whole;
        if (isKept(place->drawing)) {
            copy(cairo, kept_->pixels, place->area);
            isShown_ = true;
            if (!kept_->isSlow) kept_.reset();
            return Drawn::Whole;
        }
        if (!kept_) return Drawn::Nothing;
        drawKept(cairo, place->toTarget);
        return verdict_ == Verdict::Slow ? Drawn::Whole : Drawn::StandIn;
    }

    void tryAt(stage::Size shown, const Budget& timeLeft) const override {
        budget_ = timeLeft;
        if (shown.width <= tried_.width && shown.height <= tried_.height) return;
        const stage::Size tried{std::max(shown.width, tried_.width), std::max(shown.height, tried_.height)};
        const auto side = [](double pixels) {
            return static_cast<int>(std::clamp(std::ceil(pixels), 1.0, 1.0 * mostTriedSide));
        };
        const decoding::Drawing drawing =
            drawingFor({.a = tried.width / size().width, .d = tried.height / size().height},
                       side(tried.width), side(tried.height));
        const auto began = Clock::now();
        process_->draw(
            document_, bytes_, drawing,
            [&](const Surface& drawn) {
                isSlowToDraw_ = Clock::now() - began > slowDrawing;
                if (isSlowToDraw_) {
                    keep(drawn, drawing, true);
                } else {
                    trials_->keep(document_, drawing, drawn);
                }
            },
            *timeLeft);
        tried_ = tried;
    }

    std::size_t bytes() const override {
        return bytes_.size() + maskBytes() + (kept_ ? decoding::bytesOf(kept_->pixels) : 0) +
               trials_->bytesHeldFor(document_);
    }

protected:
    bool isSound() const override { return verdict_ == Verdict::Sound; }

private:
    enum class Verdict {
        Sound,
        Slow,    ///< Too slow to draw at a new size, so the last slow drawing stands in.
        Broken,  ///< Draws nothing.
    };

    /// Where a drawing goes on a target.
    struct Place {
        stage::Matrix toTarget;  ///< From the picture's own pixels to the target's.
        PixelRect area;          ///< Of the target, what the drawing covers.
        decoding::Drawing drawing;
    };

    /// A drawing that came in, and the matrix that took the picture's own pixels to its pixels.
    struct Kept {
        Surface pixels;
        decoding::Drawing drawing;
        stage::Matrix toPixels;
        bool isSlow;  ///< Taken a while to make, so that it is worth keeping to stand in.
    };

    /// None if it is to draw nothing there, or the last slow drawing has been drawn in its place.
    std::optional<Place> placeOn(cairo_t* cairo) const {
        if (verdict_ == Verdict::Broken) return std::nullopt;
        cairo_matrix_t ctm;
        cairo_get_matrix(cairo, &ctm);
        const stage::Matrix toDevice{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0};
        const stage::Matrix toTarget =
            toDevice *
            stage::Matrix{.a = 1 / size().width, .d = 1 / size().height, .tx = box().x, .ty = box().y};
        if (verdict_ == Verdict::Slow) {
            drawKept(cairo, toTarget);
            return std::nullopt;
        }
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        const PixelRect area =
            PixelRect::around(toTarget.apply(stage::Rect{0, 0, size().width, size().height}))
                .intersected(
                    PixelRect::around(toDevice.apply(stage::Rect{left, top, right - left, bottom - top})));
        if (area.isEmpty()) return std::nullopt;
        const stage::Matrix toArea =
            stage::Matrix{.tx = -static_cast<double>(area.x), .ty = -static_cast<double>(area.y)} * toTarget;
        return Place{toTarget, area, drawingFor(toArea, area.width, area.height)};
    }

    /// Orders `drawing` unless it is on its way, and waits for it until `deadline`; the first drawing
    /// that the screen shows of it may wait as long as what is left of its movie's time.
    void await(const decoding::Drawing& drawing, Clock::time_point deadline) const {
        const auto began = Clock::now();
        const bool isFirst = !isShown_ && budget_ && *budget_ > Clock::duration::zero();
        const auto until = isFirst ? std::max(deadline, began + *budget_) : deadline;
        try {
            // A decoder that has been started anew reads the picture first.
            if (process_->awaited() != this && !process_->order(document_, bytes_, drawing, self(), until))
                process_->order(document_, bytes_, drawing, self(), until);
            if (process_->awaited() == this) process_->settle(until);
        } catch (const Failed& failed) {
            failed_(failed);
        }
        if (isFirst) *budget_ -= Clock::now() - began;
    }

    Decoder::Process::Receiver& self() const { return const_cast<DecodedPicture&>(*this); }

    void received(const Surface& pixels, const decoding::Drawing& drawing, Clock::duration taken) override {
        failures_ = 0;
        isSlowToDraw_ = taken > slowDrawing;
        keep(pixels, drawing, isSlowToDraw_);
    }

    void failed(const Failed& failure) override { failed_(failure); }

    /// Of a drawing that was not waited for, a failure that repeats in a fresh decoder is the picture's.
    void failed_(const Failed& failure) const {
        if (failure.kind == Failed::Kind::Unready) return;
        if (failure.kind == Failed::Kind::Refused || ++failures_ > 1) judge(failure);
    }

    /// A failure that is the picture's own.
    void judge(const Failed& failed) const {
        if (failed.kind == Failed::Kind::Unready) return;
        verdict_ = failed.kind == Failed::Kind::Late ? Verdict::Slow : Verdict::Broken;
        process_->diagnostics << "error: " << stage::printable(name_) << ": "
                              << stage::printable(failed.what()) << '\n';
    }

    static decoding::Drawing drawingFor(const stage::Matrix& m, int width, int height) {
        return {.matrix = {m.a, m.b, m.c, m.d, m.tx, m.ty}, .width = width, .height = height};
    }

    bool isKept(const decoding::Drawing& drawing) const { return kept_ && areAlike(kept_->drawing, drawing); }

    static stage::Matrix toPixelsOf(const decoding::Drawing& drawing) {
        const auto& m = drawing.matrix;
        return {m[0], m[1], m[2], m[3], m[4], m[5]};
    }

    /// Artwork is drawn onto clear pixels, which a copy can take the place of.
    static void copy(cairo_t* cairo, const Surface& drawn, const PixelRect& area) {
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cairo, drawn.get(), area.x, area.y);
        addRectangle(cairo, area);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }

    void keep(const Surface& drawn, const decoding::Drawing& drawing, bool isSlow) const {
        if (isSlow && bytesOf(drawn) > mostKeptDrawingBytes) return;
        kept_ = Kept{copyOf(drawn), drawing, toPixelsOf(drawing), isSlow};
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
    std::shared_ptr<Decoder::Trials> trials_;
    std::uint32_t document_;
    mutable stage::Size tried_;  ///< The largest size at which it has been drawn on trial.
    std::string name_;
    std::string bytes_;  ///< Read again by a decoder that has been started anew.
    mutable Verdict verdict_ = Verdict::Sound;
    mutable std::optional<Kept> kept_;
    /// Of the movie that last opened it, which its first drawing on screen takes from.
    mutable Budget budget_;
    mutable bool isShown_ = false;
    mutable bool isSlowToDraw_ = false;
    mutable int failures_ = 0;  ///< Of drawings that were not waited for, since the last that came.
};

}  // namespace

Decoder::Decoder(std::filesystem::path program, std::ostream& diagnostics)
    : process_(std::make_shared<Process>(std::move(program), diagnostics)),
      trials_(std::make_shared<Trials>()) {}

std::shared_ptr<const PictureFile> Decoder::read(std::string name, std::string bytes, stage::Size shown,
                                                 const stage::PictureSource::Budget& timeLeft, bool isTried) {
    const std::uint32_t document = process_->newDocument();
    const stage::Size size = process_->read(document, bytes, {shown.width, shown.height}, *timeLeft);
    auto picture = std::make_shared<DecodedPicture>(process_, trials_, document, size, std::move(name),
                                                    std::move(bytes));
    const stage::Size tried = isTried ? stage::Size{shown.width > 0 ? shown.width : size.width,
                                                    shown.height > 0 ? shown.height : size.height}
                                      : stage::Size{};
    picture->tryAt(tried, timeLeft);
    return picture;
}

}  // namespace desktop
