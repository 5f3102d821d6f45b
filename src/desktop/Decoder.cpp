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
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "decoding/Latest.h"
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
/// Decoders are started no more often than this in a second.
constexpr std::size_t mostStartsASecond = 4;
/// Decoders lost one after another with no picture to blame, after which no more are started.
constexpr int mostUnkept = 5;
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

    /// Of one picture's orders: whether a failure is the picture's own. A refusal is, and so is one that
    /// repeats, since the picture is tried once more in a decoder started anew: the one that was running may
    /// have gone down with an earlier picture, or been held up or ended from outside.
    class Attempts {
    public:
        bool isFinal(const Failed& failure) {
            return failure.kind == Kind::Refused || (failure.kind != Kind::Unready && ++failures_ > 1);
        }
        /// An order came to something.
        void succeeded() { failures_ = 0; }

    private:
        using Kind = Failed::Kind;
        int failures_ = 0;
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

    /// Draws `document` as `drawing` says, and hands the pixels to `use` while they last. A decoder that
    /// has been started anew reads the picture first, tried at `trial` as when it was first read. Throws
    /// `Failed`.
    void draw(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
              const decoding::Drawing& drawing, const std::function<void(const Surface&)>& use,
              Clock::duration& timeLeft) {
        persevering(timeLeft, [&] { drawHere(document, bytes, trial, drawing, use, timeLeft); });
    }

    /// Orders `drawing` of `document` for `receiver`, without waiting for it, if the decoder has nothing
    /// else to do by `until`. A decoder that has been started anew reads the picture first, for `receiver`
    /// too, tried at `trial` as when it was first read, and the drawing is ordered next time. False if
    /// nothing was ordered for it. A decoder that can't be started costs the picture nothing. Throws
    /// `Failed`, but never `Unready`.
    bool order(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
               const decoding::Drawing& drawing, Receiver& receiver, Clock::time_point until) {
        if (isGivenUp_ || !settle(until)) return false;
        Clock::duration timeLeft = until - Clock::now();
        try {
            noticeLoss();
            try {
                awaitReady(timeLeft);
            } catch (const Failed& failed) {
                if (failed.kind == Kind::Lost || failed.kind == Kind::Unready) return false;
                throw;
            }
            if (!known_.contains(document)) {
                send({.order = decoding::Order::Read, .document = document}, {asBytes(trial), bytes},
                     Then::Keep);
                outstanding_->receiver = &receiver;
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
        // Without what is sent and received, which may be a whole file.
        const Ordered done = *outstanding_;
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
        // Nothing may come between the parts of an order, and nothing is waited for: a decoder that can't
        // be told is started anew, and so knows nothing.
        const decoding::Header order{.order = decoding::Order::Forget, .document = document};
        if ((outstanding_ && !outstanding_->unsent.empty()) ||
            ::send(socket_, &order, sizeof order, MSG_NOSIGNAL | MSG_DONTWAIT) != sizeof order)
            stop();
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

    /// An order, and whom it is for.
    struct Ordered {
        decoding::Order order;
        std::uint32_t document;
        std::uint64_t number;
        Then then;
        Clock::time_point sent;
        decoding::Drawing drawing;
        Receiver* receiver = nullptr;
    };

    struct Outstanding : Ordered {
        std::string unsent;   ///< Of the order, what the decoder has yet to be given.
        std::string replied;  ///< What has come of the reply so far.
    };

    /// Does `work` until it succeeds or fails for good, as `Attempts` has it. A failure that leaves no time
    /// is final too.
    template <class Work>
    std::invoke_result_t<const Work&> persevering(const Clock::duration& timeLeft, const Work& work) {
        for (Attempts attempts;;) {
            try {
                return work();
            } catch (const Failed& failed) {
                if (failed.kind == Kind::Unready || attempts.isFinal(failed) ||
                    timeLeft <= Clock::duration::zero())
                    throw;
            }
        }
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

    void drawHere(std::uint32_t document, const std::string& bytes, decoding::Trial trial,
                  const decoding::Drawing& drawing, const std::function<void(const Surface&)>& use,
                  Clock::duration& timeLeft) {
        noticeLoss();
        if (!known_.contains(document)) readHere(document, bytes, trial, timeLeft, true);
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

    /// Leaves the order outstanding, to be sent as its reply is awaited.
    void send(decoding::Header order, std::initializer_list<std::string_view> payload, Then then) {
        order.number = ++lastOrder_;
        for (const std::string_view part : payload) order.bytes += part.size();
        std::string unsent(asBytes(order));
        for (const std::string_view part : payload) unsent += part;
        outstanding_ = Outstanding{{.order = order.order,
                                    .document = order.document,
                                    .number = order.number,
                                    .then = then,
                                    .sent = Clock::now()},
                                   std::move(unsent)};
    }

    /// Sends what is left of the order that is outstanding and waits for its reply, until `until` or
    /// `mostTime` after it was sent, whichever comes first, and checks it. If that isn't all done by
    /// `until`, it stays outstanding, and what has been done of it is kept. Throws `Failed`.
    decoding::Reply awaitReply(Clock::time_point until) {
        Outstanding& awaited = *outstanding_;
        const auto deadline = awaited.sent + mostTime;
        const auto by = std::min(until, deadline);
        const auto judge = [&](Taken taken, const std::string& ifGone) {
            if (taken == Taken::Gone) lose(ifGone);
            if (taken == Taken::Partly && Clock::now() < deadline) throw unready(awaited.order);
            if (taken == Taken::Partly) late(awaited.order);
        };
        const auto takeIn = [&](std::size_t bytes, const std::string& ifGone) {
            judge(takeInto(awaited.replied, bytes, by), ifGone);
        };
        judge(giveFrom(awaited.unsent, by), "the picture brings down its decoder");
        takeIn(sizeof(decoding::Reply), "the picture brings down its decoder");
        decoding::Reply reply;
        std::memcpy(&reply, awaited.replied.data(), sizeof reply);
        if (reply.number != awaited.number) lose("the picture decoder answers out of turn");
        if (reply.isRefused > decoding::outOfMemory || reply.bytes > decoding::mostReasonBytes ||
            (reply.isRefused != 1 && reply.bytes != 0)) {
            lose("the picture decoder's answer makes no sense");
        }
        takeIn(sizeof reply + reply.bytes, "the picture decoder stops in the middle of an answer");
        const std::string reason = awaited.replied.substr(sizeof reply);
        const decoding::Order order = awaited.order;
        outstanding_.reset();
        unkept_ = 0;
        if (order == decoding::Order::Read) giveBackMemory();
        if (!reply.isRefused) return reply;
        if (reply.isRefused == decoding::outOfMemory) {
            stop();
            throw Failed(Kind::Starved, "the picture needs more memory than the picture decoder has");
        }
        if (reason.empty() || !isOneLine(reason)) lose("the picture decoder's answer makes no sense");
        throw Failed(Kind::Refused, reason);
    }

    enum class Taken { All, Partly, Gone };

    /// Sends the decoder what it takes of `from` until `until`, and leaves the rest there.
    Taken giveFrom(std::string& from, Clock::time_point until) {
        pollfd ready{.fd = socket_, .events = POLLOUT, .revents = 0};
        std::size_t given = 0;
        const auto taken = [&] {
            while (given < from.size()) {
                const ssize_t sent =
                    ::send(socket_, from.data() + given, from.size() - given, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent > 0) {
                    given += static_cast<std::size_t>(sent);
                    continue;
                }
                if (errno != EAGAIN && errno != EINTR) return Taken::Gone;
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
                if (wait.count() <= 0) return Taken::Partly;
                poll(&ready, 1, static_cast<int>(wait.count()));
            }
            return Taken::All;
        }();
        from.erase(0, given);
        return taken;
    }

    /// Takes what comes from the decoder into `into`, which holds what came before, until it holds `bytes`
    /// or `until` has passed.
    Taken takeInto(std::string& into, std::size_t bytes, Clock::time_point until) {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        while (into.size() < bytes) {
            const std::size_t had = into.size();
            into.resize(bytes);
            const ssize_t got = recv(socket_, into.data() + had, bytes - had, MSG_DONTWAIT);
            into.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got > 0) continue;
            if (got == 0 || (errno != EAGAIN && errno != EINTR)) return Taken::Gone;
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (wait.count() <= 0) return Taken::Partly;
            poll(&ready, 1, static_cast<int>(wait.count()));
        }
        return Taken::All;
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
    /// it is stopped, to be started anew. One that has gone is no picture's fault, and costs none its
    /// second try, but one that talks out of turn costs the picture that is to be ordered its attempt.
    void noticeLoss() {
        if (process_ < 0 || !isReady_ || outstanding_) return;
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 0) == 0) return;
        char said = 0;
        if (recv(socket_, &said, 1, MSG_PEEK | MSG_DONTWAIT) > 0)
            lose("the picture decoder says what nobody asked of it");
        stop();
        unkept();
    }

    /// Counts a decoder lost with no picture to blame. So many, one after another, are given up.
    void unkept() {
        if (++unkept_ < mostUnkept || isGivenUp_) return;
        isGivenUp_ = true;
        diagnostics << "The picture decoder can't be kept running; Lumerind draws no more pictures.\n"
                    << std::flush;
    }

    /// Starts the decoder if need be, and waits for it to say that it is ready, within `timeLeft`, which it
    /// takes the time off. A slow start is waited for, with a line, up to `mostStartTime`, whichever
    /// order is given meanwhile.
    void awaitReady(Clock::duration& timeLeft) {
        const auto began = Clock::now();
        try {
            awaitReadyBy(began + timeLeft);
        } catch (const Failed& failed) {
            timeLeft -= Clock::now() - began;
            if (failed.kind == Kind::Lost) unkept();
            throw;
        }
        timeLeft -= Clock::now() - began;
    }

    void awaitReadyBy(Clock::time_point until) {
        if (process_ < 0) startBy(until);
        if (isReady_) return;
        const auto slowAt = startedAt_ + mostTime;
        Taken taken = takeInto(greeting_, sizeof(decoding::Reply), std::min({slowAt, readyBy_, until}));
        if (taken == Taken::Partly && Clock::now() >= slowAt && !isSlowToStart_) {
            isSlowToStart_ = true;
            diagnostics << "The picture decoder is slow to start; Lumerind waits for it.\n" << std::flush;
        }
        const auto by = std::min(readyBy_, until);
        if (taken == Taken::Partly) taken = takeInto(greeting_, sizeof(decoding::Reply), by);
        const auto check = [&] {
            if (taken == Taken::Gone || (taken == Taken::Partly && Clock::now() >= readyBy_))
                lose("the picture decoder doesn't start");
            if (taken == Taken::Partly) throw Failed(Kind::Unready, "the picture decoder is not ready yet");
        };
        check();
        decoding::Reply greeting;
        std::memcpy(&greeting, greeting_.data(), sizeof greeting);
        if (greeting.number != 0 || greeting.isRefused > 1 || greeting.bytes > decoding::mostReasonBytes ||
            greeting.width != 0 || greeting.height != 0) {
            lose("the picture decoder's answer makes no sense");
        }
        taken = takeInto(greeting_, sizeof greeting + greeting.bytes, by);
        check();
        const std::string lacking = greeting_.substr(sizeof greeting);
        if (!isOneLine(lacking)) lose("the picture decoder's answer makes no sense");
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

    /// Starts the decoder, once as many as may be have been started in the last second, if that is by
    /// `until`. Throws `Failed`.
    void startBy(Clock::time_point until) {
        if (isGivenUp_) throw Failed(Kind::Refused, "the picture decoder can't be kept running");
        const auto now = Clock::now();
        while (!starts_.empty() && starts_.front() + 1s <= now) starts_.pop_front();
        const auto allowed = starts_.size() < mostStartsASecond ? now : starts_.front() + 1s;
        if (allowed > until) throw Failed(Kind::Unready, "the picture decoder is not ready yet");
        std::this_thread::sleep_until(allowed);
        start();
    }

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
        greeting_.clear();
        startedAt_ = Clock::now();
        starts_.push_back(startedAt_);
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
    std::string greeting_;       ///< What has come of what it says as it is ready.
    std::deque<Clock::time_point> starts_;  ///< Of the decoders started in the last second.
    int unkept_ = 0;                        ///< Decoders lost one after another with no picture to blame.
    bool isGivenUp_ = false;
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
        kept_.take(document);
        if (bytesOf(drawn) > mostTrialBytes) return;
        kept_.keep(document, {drawing, copyOf(drawn)});
        kept_.trim(mostTrialBytes);
    }

    /// The trial drawing of `document`, if it is `drawing`. Either way, the picture's trial is given up.
    std::optional<Surface> take(std::uint32_t document, const decoding::Drawing& drawing) {
        std::optional<Trial> trial = kept_.take(document);
        if (!trial || !areAlike(trial->drawing, drawing)) return std::nullopt;
        return std::move(trial->pixels);
    }

    void forget(std::uint32_t document) { kept_.take(document); }

    std::size_t bytesHeldFor(std::uint32_t document) const {
        const Trial* found = kept_.peek(document);
        return found ? bytesOf(found->pixels) : 0;
    }

private:
    struct Trial {
        decoding::Drawing drawing;
        Surface pixels;
    };

    struct Measure {
        static std::size_t bytes(const Trial& trial) { return bytesOf(trial.pixels); }
        static bool isSpare(const Trial& /*trial*/) { return true; }
    };

    decoding::Latest<std::uint32_t, Trial, Measure> kept_;
};

/// Of each movie whose pictures have been drawn for the screen, the screen that drew them first, which alone
/// may wait on what is left of the movie's time: once a movie is shown, no screen waits on its pictures for
/// more than about a frame. A screen is known by its deadline, which each of its drawings is given.
class Decoder::FirstScreens {
public:
    /// Whether a drawing due by `deadline` may wait on `timeLeft`: one for a screen if that is its movie's
    /// first, and one for a hit area until its movie has a first screen. Once a later screen asks, the time
    /// is closed.
    bool mayWait(const Budget& timeLeft, Clock::time_point deadline, bool isForScreen) {
        if (!timeLeft || *timeLeft <= Clock::duration::zero()) return false;
        std::erase_if(firsts_, [](const auto& first) { return first.first.expired(); });
        const auto first = firsts_.find(timeLeft);
        if (first == firsts_.end()) {
            if (isForScreen) firsts_.emplace(timeLeft, deadline);
            return true;
        }
        if (isForScreen && first->second == deadline) return true;
        *timeLeft = Clock::duration::zero();
        return false;
    }

private:
    std::map<std::weak_ptr<stage::PictureSource::Duration>, Clock::time_point, std::owner_less<>> firsts_;
};

namespace {

/// A picture that the decoder has read, and draws on request.
class DecodedPicture final : public PictureFile, private Decoder::Process::Receiver {
public:
    DecodedPicture(std::shared_ptr<Decoder::Process> process, std::shared_ptr<Decoder::Trials> trials,
                   std::shared_ptr<Decoder::FirstScreens> firstScreens, std::uint32_t document,
                   decoding::Trial trial, stage::Size size, std::string name, std::string bytes)
        : PictureFile(size),
          process_(std::move(process)),
          trials_(std::move(trials)),
          firstScreens_(std::move(firstScreens)),
          document_(document),
          trial_(trial),
          name_(std::move(name)),
          bytes_(std::move(bytes)) {}
    ~DecodedPicture() override {
        trials_->forget(document_);
        process_->forget(document_);
    }
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    Drawn drawBy(cairo_t* cairo, Clock::time_point deadline, bool isStill) const override {
        return drawFor(cairo, deadline, isStill, true);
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
            document_, bytes_, trial_, drawing,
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

    Drawn drawHits(cairo_t* cairo, Clock::time_point deadline) const override {
        return drawFor(cairo, deadline, true, false);
    }

private:
    enum class Verdict {
        Sound,
        Slow,    ///< Too slow to draw at a new size, so the last slow drawing stands in.
        Broken,  ///< Draws nothing.
    };

    /// As `drawBy`, but only for a screen's drawing may its movie's time be waited on.
    Drawn drawFor(cairo_t* cairo, Clock::time_point deadline, bool isStill, bool isForScreen) const {
        const bool isFirst = firstScreens_->mayWait(budget_, deadline, isForScreen) && !isShown_;
        const auto place = placeOn(cairo);
        if (!place) return Drawn::Whole;
        if (auto tried = trials_->take(document_, place->drawing); tried && !isKept(place->drawing))
            kept_ = Kept{std::move(*tried), place->drawing, toPixelsOf(place->drawing), false};
        // A picture that is slow to draw is drawn anew only once it rests.
        if (!isKept(place->drawing) && (isStill || !isSlowToDraw_)) await(place->drawing, deadline, isFirst);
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

    /// Orders `drawing` unless it is on its way, and waits for it until `deadline`, or as long as what is
    /// left of its movie's time if `isFirst`: the first drawing that its movie's first screen shows of it.
    void await(const decoding::Drawing& drawing, Clock::time_point deadline, bool isFirst) const {
        const auto began = Clock::now();
        const auto until = isFirst ? std::max(deadline, began + *budget_) : deadline;
        try {
            // A decoder that has been started anew reads the picture first.
            if (process_->awaited() != this &&
                !process_->order(document_, bytes_, trial_, drawing, self(), until))
                process_->order(document_, bytes_, trial_, drawing, self(), until);
            if (process_->awaited() == this) process_->settle(until);
        } catch (const Failed& failed) {
            failed_(failed);
        }
        if (isFirst) *budget_ -= Clock::now() - began;
    }

    Decoder::Process::Receiver& self() const { return const_cast<DecodedPicture&>(*this); }

    void received(const Surface& pixels, const decoding::Drawing& drawing, Clock::duration taken) override {
        attempts_.succeeded();
        isSlowToDraw_ = taken > slowDrawing;
        keep(pixels, drawing, isSlowToDraw_);
    }

    void failed(const Failed& failure) override { failed_(failure); }

    void failed_(const Failed& failure) const {
        if (attempts_.isFinal(failure)) judge(failure);
    }

    /// A failure that is the picture's own.
    void judge(const Failed& failed) const {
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
    std::shared_ptr<Decoder::FirstScreens> firstScreens_;
    std::uint32_t document_;
    decoding::Trial trial_;      ///< As it was first read, and is read again.
    mutable stage::Size tried_;  ///< The largest size at which it has been drawn on trial.
    std::string name_;
    std::string bytes_;  ///< Read again by a decoder that has been started anew.
    mutable Verdict verdict_ = Verdict::Sound;
    mutable std::optional<Kept> kept_;
    /// Of the movie that last opened it, which its first drawing on screen takes from.
    mutable Budget budget_;
    mutable bool isShown_ = false;
    mutable bool isSlowToDraw_ = false;
    /// Of drawings for the screen, since the last that came.
    mutable Decoder::Process::Attempts attempts_;
};

}  // namespace

Decoder::Decoder(std::filesystem::path program, std::ostream& diagnostics)
    : process_(std::make_shared<Process>(std::move(program), diagnostics)),
      trials_(std::make_shared<Trials>()),
      firstScreens_(std::make_shared<FirstScreens>()) {}

std::shared_ptr<const PictureFile> Decoder::read(std::string name, std::string bytes, stage::Size shown,
                                                 const stage::PictureSource::Budget& timeLeft, bool isTried) {
    const std::uint32_t document = process_->newDocument();
    const decoding::Trial trial{shown.width, shown.height};
    const stage::Size size = process_->read(document, bytes, trial, *timeLeft);
    auto picture = std::make_shared<DecodedPicture>(process_, trials_, firstScreens_, document, trial, size,
                                                    std::move(name), std::move(bytes));
    const stage::Size tried = isTried ? stage::Size{shown.width > 0 ? shown.width : size.width,
                                                    shown.height > 0 ? shown.height : size.height}
                                      : stage::Size{};
    picture->tryAt(tried, timeLeft);
    return picture;
}

}  // namespace desktop
