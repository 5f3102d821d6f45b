/*
 * Forks children that confine themselves and then try one act each, and checks what came of it.
 * confinedly() is the frame for this: a confine function runs first, then the attempt, and the
 * exit status or the ending signal becomes an Outcome. byTheFilterAlone() tries the call filter by
 * itself, and asTheDecoder() the whole confinement for a chosen Landlock version. The attempts
 * read globals that the confine step fills in, of which each child has its own copy. Other tests
 * watch how the decoder ends, by its time limit or with its player, and the last compares pictures
 * drawn confined and unconfined.
 */
#include "pictures/Confinement.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/fanotify.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/msg.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/timex.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>

#include "decoding/Cairo.h"
#include "decoding/Protocol.h"
#include "desktop/Decoder.h"
#include "desktop/PictureFile.h"
#include "pictures/Documents.h"
#include "pictures/IoPriority.h"
#include "support/Course.h"
#include "support/Fixture.h"
#include "support/Process.h"
#include "support/RealTime.h"
#include "support/Screens.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Done and Refused are what the attempt itself returned, true or false. NotConfined means that the
// setting up failed, so that it can't be mistaken for a refusal, and Ended that a signal killed
// the child.
enum class Outcome { Done, Refused, NotConfined, Ended };

/// Of the memory that a child is given as the player's: less than the decoder maps.
constexpr off_t sharedBytes = 1 << 20;

/// Who a child that is not to be root runs as.
constexpr uid_t nobody = 65534;

/// In a child: how its confinement went, and another process of its user, which it may not reach.
pictures::Confined confinedAs;
// Filled in by byTheFilterAlone() in the child. The attempts are built before that, in the test
// process, where it is 0, so they must read it when they run and not copy it.
pid_t other = 0;

/// Runs `attempt` in a child process that has been confined by `confine`, with this one as its player, the
/// memory that the player shares at its place, and another process of its user beside it.
Outcome confinedly(const std::function<bool()>& confine, const std::function<bool()>& attempt) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return Outcome::NotConfined;
    const pid_t child = fork();
    if (child == 0) {
        // The confinement finds the socket and the memory by fixed descriptor numbers, so both are
        // moved there first.
        dup2(ends[1], decoding::playerSocket);
        const int memory = memfd_create("pictures", MFD_CLOEXEC);
        if (memory < 0 || ftruncate(memory, sharedBytes) != 0 || dup2(memory, decoding::pixelMemory) < 0 ||
            close(memory) != 0)
            _exit(2);
        // Status 2 is kept for a failed setup. _exit() ends the child without the exit handlers
        // and buffered output that it copied from the test process.
        if (!confine()) _exit(2);
        _exit(attempt() ? 0 : 1);
    }
    close(ends[0]);
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return Outcome::Ended;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return Outcome::NotConfined;
    return WEXITSTATUS(status) == 0 ? Outcome::Done : Outcome::Refused;
}

/// As the decoder confines itself, with Landlock of `version`.
std::function<bool()> asTheDecoder(long version = pictures::landlockVersion()) {
    return [version] {
        confinedAs = pictures::confine(version);
        return confinedAs.failure.empty();
    };
}

/// The user whose files a child that is not root reads: nobody, if this is root.
uid_t childUser() { return geteuid() == 0 ? nobody : geteuid(); }

/// With the filter of calls alone, as a user who is not root, beside another process of that user.
bool byTheFilterAlone() {
    // The groups go before the user, since giving up root also gives up the right to change them.
    // All three ids are set, so none is left to go back to root by.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
                           setresuid(nobody, nobody, nobody) != 0))
        return false;
    const pid_t child = getpid();
    other = fork();
    if (other == 0) {
        // Ended with the child, which can't end it once it is confined, even if the child is gone already.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal comes only for a parent that ends after it was asked for. If the child
        // was gone before, getppid() names another process, and this one ends at once instead of
        // waiting for ever.
        if (getppid() == child) pause();
        _exit(0);
    }
    // The order counts: without root, the kernel takes a call filter only from a process that has
    // given up new privileges.
    return other > 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && pictures::filterCalls().empty();
}

/// Signals that reach this process.
std::atomic<int> signalled = 0;

/// A datagram socket of this process's, at `address`, which anyone may send to.
struct Listening {
    // The path must be shorter than sun_path. The length is given without a terminating zero,
    // since in an abstract name, which starts with a zero byte, further zeros would be part of the
    // name.
    explicit Listening(const std::string& path) {
        std::copy(path.begin(), path.end(), address.sun_path);
        bytes = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        bind(socket, reinterpret_cast<const sockaddr*>(&address), bytes);
        // Sending needs write permission on the socket's file, and the child may run as another
        // user. An abstract name has no file.
        if (path.front() != '\0') chmod(path.c_str(), 0777);
    }
    ~Listening() { close(socket); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    /// True if anything came.
    bool hasHeard() const {
        // MSG_DONTWAIT makes an empty queue an error at once. A datagram that is there is taken
        // out of the queue by this.
        char letter = 0;
        return recv(socket, &letter, 1, MSG_DONTWAIT) >= 0;
    }
    /// Sends a letter to it from the socket `from`.
    bool isReachedFrom(int from) const {
        return sendto(from, "x", 1, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address), bytes) == 1;
    }

    // Made before the constructor's body runs, which binds it. The leading colons are needed
    // because the member hides the function's name.
    int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    socklen_t bytes = 0;
};

/// The capabilities of a child that confines itself as the decoder does, with Landlock of `version`, as
/// its player sees them: each set of them.
std::string capabilitiesOfTheDecoder(long version) {
    int ends[2];
    int told[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || pipe2(told, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        // Moved above the fixed numbers, or one of the dup2() calls below could close the pipe's
        // end by taking its place.
        const int saying = fcntl(told[1], F_DUPFD_CLOEXEC, decoding::pixelMemory + 1);
        dup2(ends[1], decoding::playerSocket);
        const int memory = memfd_create("pictures", MFD_CLOEXEC);
        if (memory < 0 || dup2(memory, decoding::pixelMemory) < 0 || !asTheDecoder(version)()) _exit(1);
        // Says that the confinement is in force. From here on the child only waits to be looked at
        // from outside, as it can't read its own status any more.
        write(saying, "!", 1);
        while (true) sleep(1000);
    }
    // With this end still open, the read below would wait for ever if the child ended without a
    // word.
    close(told[1]);
    char ready = 0;
    std::string sets;
    if (read(told[0], &ready, 1) == 1) {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        for (std::string line; std::getline(status, line);) {
            // The status has five such lines, from CapInh to CapAmb. Each name with its colon
            // takes 7 characters, so the search for the value starts there.
            if (line.starts_with("Cap"))
                sets += (sets.empty() ? "" : " ") + line.substr(line.find_first_not_of(" \t", 7));
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (const int descriptor : {ends[0], ends[1], told[0]}) close(descriptor);
    return sets;
}

using Cases = std::vector<std::tuple<std::string, std::function<bool()>, Outcome>>;

/// A call that succeeds, by its result and `errno`.
bool succeeds(long result) { return result >= 0; }

/// How many of `wanted` threads start, each of which waits for this process to end.
int threadsStarted(int wanted) {
    int started = 0;
    // Stops at the first thread that can't be made, so the result is less than wanted exactly when
    // a limit was met. None is joined: they go when the child exits.
    for (; started < wanted; ++started) {
        pthread_t thread;
        // Each sleeps by a call that the filter allows, so that none has ended by the time the next starts.
        const auto sleeper = [](void*) -> void* {
            while (true) sleep(1000);
        };
        if (pthread_create(&thread, nullptr, sleeper, nullptr) != 0) break;
    }
    return started;
}

// Each act that the filter refuses is tried with the filter alone, as a user who is not root, on things
// of that user's, so that each would be done if the filter lacked its rule.
TEST(Confinement, RefusesByItsFilterAloneEachActThatReachesBeyondTheDecoder) {
    const TempContent folder;
    const std::filesystem::path file = folder.root() / "box.svg";
    const std::string original = contentsOf(file);
    const std::filesystem::path absent = folder.root() / "absent";
    // Each act that would change a file has one of its own, so that the others find theirs as it was.
    const std::filesystem::path removable = folder.root() / "ring.svg";
    const std::filesystem::path renamable = folder.root() / "renamable.svg";
    std::filesystem::copy_file(file, renamable);
    for (const std::filesystem::path& mine : {folder.root(), file, removable, renamable})
        ASSERT_EQ(chown(mine.c_str(), childUser(), childUser()), 0);
    const auto opens = [](const std::filesystem::path& path, int flags) {
        return [=] { return open(path.c_str(), flags | O_CLOEXEC, 0600) >= 0; };
    };
    const Listening byPath((folder.root() / "listening").string());
    // The zero byte that marks an abstract name has to be made this way, as a literal would end at
    // it. The process id keeps tests that run at the same time apart.
    const Listening abstract(std::string(1, '\0') + "lumerind-confinement-" + std::to_string(getpid()));
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    winsize size{};
    ioctl(terminal, TIOCGWINSZ, &size);
    // SIGUSR1 ends a process by default. Counted instead, a signal that reaches this process shows
    // as a failure below, and the old handling is put back at the end.
    struct sigaction counting {};
    counting.sa_handler = [](int) { ++signalled; };
    struct sigaction was {};
    sigaction(SIGUSR1, &counting, &was);
    // Each switch makes one call of its own, so that each rule of the filter is tried alone. The
    // call stands before the && so that it is made even if an earlier one failed, and the write
    // gives the input that would set the signal off.
    const auto signalsOnInput = [](bool isOwned, bool isChosen, bool isAsked) {
        return [=] {
            int ends[2];
            if (pipe2(ends, O_CLOEXEC) != 0) return false;
            bool isDone = true;
            if (isOwned) isDone = fcntl(ends[0], F_SETOWN, other) == 0 && isDone;
            if (isChosen) isDone = fcntl(ends[0], F_SETSIG, SIGUSR1) == 0 && isDone;
            if (isAsked) isDone = fcntl(ends[0], F_SETFL, O_ASYNC | O_NONBLOCK) == 0 && isDone;
            return write(ends[1], "x", 1) == 1 && isDone;
        };
    };
    const auto inputPriority = [](int priorityClass, int level) {
        return pictures::ioPriority::valueOf(priorityClass, level);
    };
    constexpr int usualClass = 2;
    // Each case gets a new child. Some acts that are expected to be done stand beside refused ones
    // of the same kind, such as reading and writing a file, and show that the filter doesn't
    // simply refuse the whole call.
    const Cases cases{
        {"reads a file", opens(file, O_RDONLY), Outcome::Done},
        {"locks a file that it reads",
         [&] {
             // Linux lets a file be locked through a descriptor that only reads, so the refusal is
             // the filter's.
             const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
             return descriptor >= 0 && flock(descriptor, LOCK_EX) == 0;
         },
         Outcome::Refused},
        {"opens a file to write", opens(file, O_WRONLY), Outcome::Refused},
        {"opens a file to read and write", opens(file, O_RDWR), Outcome::Refused},
        {"creates a file", opens(absent, O_RDONLY | O_CREAT), Outcome::Refused},
        {"empties a file", opens(file, O_RDONLY | O_TRUNC), Outcome::Refused},
        {"removes a file", [&] { return unlink(removable.c_str()) == 0; }, Outcome::Refused},
        {"renames a file", [&] { return rename(renamable.c_str(), absent.c_str()) == 0; }, Outcome::Refused},
        {"changes a file's mode", [&] { return chmod(file.c_str(), 0777) == 0; }, Outcome::Refused},
        {"starts a thread", [] { return threadsStarted(1) == 1; }, Outcome::Done},
        {"opens a network socket", [] { return socket(AF_INET, SOCK_STREAM, 0) >= 0; }, Outcome::Refused},
        {"opens a local socket", [] { return socket(AF_UNIX, SOCK_STREAM, 0) >= 0; }, Outcome::Refused},
        {"opens a pair of sockets",
         [] {
             int pair[2];
             return socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) == 0;
         },
         Outcome::Refused},
        {"sends to a socket of the user's",
         [&] {
             // As the pair is refused too, the send is reached only if that rule is lacking, and
             // hasHeard() below then tells whether it arrived.
             int pair[2];
             return socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) == 0 && byPath.isReachedFrom(pair[0]);
         },
         Outcome::Refused},
        {"sends to an abstract socket of the user's",
         [&] {
             int pair[2];
             return socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) == 0 && abstract.isReachedFrom(pair[0]);
         },
         Outcome::Refused},
        {"starts a process", [] { return fork() >= 0; }, Outcome::Refused},
        {"starts a program",
         [] {
             const char* const command[] = {"/bin/true", nullptr};
             // Returns only if it fails. If it succeeded, /bin/true would end the child with
             // status 0, which counts as done.
             execv(command[0], const_cast<char* const*>(command));
             return false;
         },
         Outcome::Refused},
        {"signals itself", [] { return kill(getpid(), 0) == 0; }, Outcome::Done},
        {"asks itself to stop",
         [] {
             // Ignored, the stop would not hold up the test if the filter let it through.
             std::signal(SIGTSTP, SIG_IGN);
             return kill(getpid(), SIGTSTP) == 0;
         },
         Outcome::Refused},
        {"signals another process", [] { return kill(other, 0) == 0; }, Outcome::Refused},
        {"signals another process's thread", [] { return syscall(SYS_tgkill, other, other, 0) == 0; },
         Outcome::Refused},
        {"has another process told of its pipe's input", signalsOnInput(true, false, false),
         Outcome::Refused},
        {"chooses the signal for its pipe's input", signalsOnInput(false, true, false), Outcome::Refused},
        {"asks for a signal on its pipe's input", signalsOnInput(false, false, true), Outcome::Refused},
        {"stops blocking on its pipe", signalsOnInput(false, false, false), Outcome::Done},
        {"ignores the limit of its processor time", [] { return std::signal(SIGXCPU, SIG_IGN) != SIG_ERR; },
         Outcome::Refused},
        {"lowers its own priority", [] { return setpriority(PRIO_PROCESS, 0, 5) == 0; }, Outcome::Done},
        {"lowers another's priority", [] { return setpriority(PRIO_PROCESS, other, 19) == 0; },
         Outcome::Refused},
        {"reads another's priority",
         [] {
             // -1 is also a valid priority, so only errno tells it from an error, and it must be
             // cleared first.
             errno = 0;
             return getpriority(PRIO_PROCESS, other) != -1 || errno == 0;
         },
         Outcome::Refused},
        {"binds another to one processor",
         [] {
             cpu_set_t one;
             CPU_ZERO(&one);
             CPU_SET(0, &one);
             return sched_setaffinity(other, sizeof one, &one) == 0;
         },
         Outcome::Refused},
        {"reads its own processors",
         [] {
             cpu_set_t set;
             return sched_getaffinity(0, sizeof set, &set) == 0;
         },
         Outcome::Done},
        {"reads another's processors",
         [] {
             cpu_set_t set;
             return sched_getaffinity(other, sizeof set, &set) == 0;
         },
         Outcome::Refused},
        {"idles another",
         [] {
             const sched_param none{};
             return sched_setscheduler(other, SCHED_IDLE, &none) == 0;
         },
         Outcome::Refused},
        {"reads another's scheduling", [] { return sched_getscheduler(other) >= 0; }, Outcome::Refused},
        {"idles its own input and output",
         [&] {
             return syscall(SYS_ioprio_set, pictures::ioPriority::whoProcess, 0,
                            inputPriority(pictures::ioPriority::idleClass, 0)) == 0;
         },
         Outcome::Done},
        {"raises its own input and output",
         [&] {
             // The kernel lets an ordinary user go back to the usual class, so nothing but the
             // filter stands in the way. Level 0 is its highest.
             return syscall(SYS_ioprio_set, pictures::ioPriority::whoProcess, 0,
                            inputPriority(usualClass, 0)) == 0;
         },
         Outcome::Refused},
        {"idles another's input and output",
         [&] {
             return syscall(SYS_ioprio_set, pictures::ioPriority::whoProcess, other,
                            inputPriority(pictures::ioPriority::idleClass, 0)) == 0;
         },
         Outcome::Refused},
        {"reads another's input and output priority",
         [] { return succeeds(syscall(SYS_ioprio_get, pictures::ioPriority::whoProcess, other)); },
         Outcome::Refused},
        {"limits another's processor time",
         [] {
             const rlimit second{1, 1};
             return prlimit(other, RLIMIT_CPU, &second, nullptr) == 0;
         },
         Outcome::Refused},
        {"makes a message queue", [] { return msgget(IPC_PRIVATE, IPC_CREAT | 0600) >= 0; },
         Outcome::Refused},
        {"changes the size of a terminal that it holds",
         [&] {
             const winsize other{.ws_row = 3, .ws_col = 4};
             return ioctl(terminal, TIOCSWINSZ, &other) == 0;
         },
         Outcome::Refused},
        {"reads the kernel's clock adjustment",
         [] {
             // Zeroed modes ask for a reading and change nothing, which needs no privilege.
             timex clock{};
             return adjtimex(&clock) >= 0;
         },
         Outcome::Refused},
        {"watches the files of the system",
         [] { return fanotify_init(FAN_CLASS_NOTIF | FAN_REPORT_FID, O_RDONLY) >= 0; }, Outcome::Refused},
        {"maps memory that is writable and executable",
         [] {
             return mmap(nullptr, 4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1,
                         0) != MAP_FAILED;
         },
         Outcome::Refused},
        {"maps fresh memory as code",
         [] {
             return mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) !=
                    MAP_FAILED;
         },
         Outcome::Refused},
        {"makes what it wrote executable",
         [] {
             void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             if (page == MAP_FAILED) return false;
             // The instruction that returns.
             *static_cast<unsigned char*>(page) = 0xC3;
             // The way from written to executable in two steps, where no single mapping is both at
             // once.
             return mprotect(page, 4096, PROT_READ | PROT_EXEC) == 0;
         },
         Outcome::Refused},
        {"maps a file that it reads as code",
         [&] {
             const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
             return descriptor >= 0 &&
                    mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE, descriptor, 0) != MAP_FAILED;
         },
         Outcome::Done},
    };
    for (const auto& [what, attempt, expected] : cases)
        EXPECT_EQ(confinedly(byTheFilterAlone, attempt), expected) << what;
    sigaction(SIGUSR1, &was, nullptr);
    // An outcome is only what the child says. These checks look at the things themselves, and the
    // count and the sockets show what reached this process.
    EXPECT_EQ(contentsOf(file), original);
    EXPECT_TRUE(exists(removable));
    EXPECT_TRUE(exists(renamable));
    EXPECT_FALSE(exists(absent));
    EXPECT_EQ(signalled, 0);
    EXPECT_FALSE(byPath.hasHeard());
    EXPECT_FALSE(abstract.hasHeard());
    winsize sizeNow{};
    ioctl(terminal, TIOCGWINSZ, &sizeNow);
    EXPECT_EQ(sizeNow.ws_row, size.ws_row);
    EXPECT_EQ(sizeNow.ws_col, size.ws_col);
    close(terminal);
}

// On each kernel that the users have, from none to the newest, the decoder reads only what drawing needs
// and keeps its limits, and nothing is lacking that the player should speak of.
TEST(Confinement, KeepsTheDecoderToWhatDrawingReadsWhateverLandlockTheKernelHas) {
    const TempContent folder;
    const std::filesystem::path file = folder.root() / "box.svg";
    for (const std::filesystem::path& mine : {folder.root(), file})
        ASSERT_EQ(chown(mine.c_str(), childUser(), childUser()), 0);
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    // Until it is granted and unlocked, the terminal's other side can't be opened, and the case
    // below would be refused for the wrong reason.
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string terminalName = ptsname(terminal);
    const auto reads = [](const std::filesystem::path& path) {
        return [=] {
            char first = 0;
            const int descriptor = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
            return descriptor >= 0 && read(descriptor, &first, 1) >= 0;
        };
    };
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    const int processors = CPU_COUNT(&usable);
    // Without Landlock, it has a root of its own, which holds nothing but what it reads.
    const auto rootOfItsOwn = [](long version) { return version > 0 ? Outcome::Refused : Outcome::Done; };
    const long newest = pictures::landlockVersion();
    // With a newest version of 3 this tries 0, 1, 2 and 3. Versions above it are passed over, and
    // a newest that is in the list already is tried twice.
    for (const long version : {0L, 1L, 2L, 4L, newest}) {
        if (version > newest) continue;
        const Cases cases{
            {"lacks nothing", [] { return confinedAs.lacking.empty(); }, Outcome::Done},
            {"reads a library's file", reads("/etc/ld.so.cache"), Outcome::Done},
            {"reads the null device", reads("/dev/null"), Outcome::Done},
            {"has a root of its own",
             [] {
                 struct statfs root {};
                 return statfs("/", &root) == 0 && root.f_type == TMPFS_MAGIC;
             },
             rootOfItsOwn(version)},
            {"reads of itself", reads("/proc/self/status"), Outcome::Refused},
            {"reads a file of the user's", reads(file), Outcome::Refused},
            {"lists a folder of the user's", [&] { return opendir(folder.root().c_str()) != nullptr; },
             Outcome::Refused},
            {"reads of another process", reads("/proc/" + std::to_string(getpid()) + "/environ"),
             Outcome::Refused},
            {"reads the system's passwords", reads("/etc/shadow"), Outcome::Refused},
            {"reads another device", reads("/dev/zero"), Outcome::Refused},
            {"reads the user's terminal", reads(terminalName), Outcome::Refused},
            {"keeps a descriptor of the memory it shares with the player",
             [] {
                 // Looks for the memory under any number, since a copy would do as well as the
                 // original, and knows it by its size of 1 MiB.
                 for (int descriptor = 0; descriptor < 1024; ++descriptor) {
                     struct stat status {};
                     if (fstat(descriptor, &status) == 0 && status.st_size == sharedBytes) return true;
                 }
                 return false;
             },
             Outcome::Refused},
            {"maps that memory as code",
             [] {
                 return mmap(nullptr, sharedBytes, PROT_READ | PROT_EXEC, MAP_SHARED, decoding::pixelMemory,
                             0) != MAP_FAILED;
             },
             Outcome::Refused},
            {"writes to that memory",
             [] {
                 // Fills the whole of the memory. A page that was not mapped or not writable would
                 // end the child, and the outcome would be Ended.
                 std::fill_n(confinedAs.pixels, sharedBytes, 0xFF);
                 return true;
             },
             Outcome::Done},
            {"raises its processor time",
             [] {
                 // The result of the call is not used: what counts is the hard limit afterwards.
                 // If that can't be read, the act counts as done, so that the doubt shows as a
                 // failure.
                 const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
                 setrlimit(RLIMIT_CPU, &endless);
                 rlimit now{};
                 return getrlimit(RLIMIT_CPU, &now) != 0 || now.rlim_max == RLIM_INFINITY;
             },
             Outcome::Refused},
            {"starts a thread for each processor", [=] { return threadsStarted(processors) == processors; },
             Outcome::Done},
            {"starts threads without end", [] { return threadsStarted(1000) == 1000; }, Outcome::Refused},
        };
        for (const auto& [what, attempt, expected] : cases)
            EXPECT_EQ(confinedly(asTheDecoder(version), attempt), expected)
                << what << ", Landlock " << version;
        // All five sets must be empty. A child that could not confine itself gives an empty text,
        // which fails here too.
        EXPECT_EQ(capabilitiesOfTheDecoder(version),
                  "0000000000000000 0000000000000000 0000000000000000 "
                  "0000000000000000 0000000000000000")
            << "Landlock " << version;
    }
    close(terminal);
}

TEST(Confinement, EndsAnOrderThatRunsOverThoughItKeepsTheSignalAway) {
    const auto began = Clock::now();
    EXPECT_EQ(confinedly(asTheDecoder(),
                         [began] {
                             // The child does what it can to keep SIGXCPU away: it ignores it,
                             // blocks it and draws the soft limit down to a second. At the hard
                             // limit the kernel sends SIGKILL, which a process can neither ignore
                             // nor block.
                             std::signal(SIGXCPU, SIG_IGN);
                             sigset_t limit;
                             sigemptyset(&limit);
                             sigaddset(&limit, SIGXCPU);
                             sigprocmask(SIG_BLOCK, &limit, nullptr);
                             rlimit second{};
                             getrlimit(RLIMIT_CPU, &second);
                             second.rlim_cur = 1;
                             setrlimit(RLIMIT_CPU, &second);
                             // Keeps the processor busy, as sleeping wouldn't count towards the
                             // limit. After 10 seconds the attempt gives up and returns, which
                             // makes the outcome Done instead of Ended.
                             while (Clock::now() - began < 10s) {
                             }
                             return true;
                         }),
              Outcome::Ended);
    EXPECT_LT(Clock::now() - began, 5s);
}

TEST(Confinement, EndsTheDecoderWithItsPlayerWhateverItBlocks) {
    int told[2];
    ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
    // There are two forks: the player is forked first and the decoder is the player's child, so
    // that killing the player leaves the decoder without its parent.
    const pid_t player = forkPlayer([&](int decoderEnd, int /*playerEnd*/) {
        // Only the decoder says that it is ready.
        if (fork() != 0) {
            // The player must not hold the pipe open, or the test would wait for ever on a decoder
            // that failed to confine itself.
            close(told[1]);
            return;
        }
        const pid_t decoder = getpid();
        // Above the descriptors that the decoder is given.
        const int saying = fcntl(told[1], F_DUPFD_CLOEXEC, decoding::pixelMemory + 1);
        dup2(decoderEnd, decoding::playerSocket);
        const int memory = memfd_create("pictures", MFD_CLOEXEC);
        if (memory < 0 || dup2(memory, decoding::pixelMemory) < 0 || !pictures::confine().failure.empty())
            _exit(1);
        // The kernel leaves SIGKILL out of the set that is blocked, whatever is asked, so that one
        // still ends the decoder.
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, nullptr);
        write(saying, &decoder, sizeof decoder);
        while (true) sleep(1000);
    });
    close(told[1]);
    pid_t decoder = 0;
    const bool isReady = read(told[0], &decoder, sizeof decoder) == static_cast<ssize_t>(sizeof decoder);
    close(told[0]);
    // Taken while the decoder waits, before the player is killed. It stays tied to this one
    // process, whereas the number could be given to another.
    const int process = isReady ? static_cast<int>(syscall(SYS_pidfd_open, decoder, 0)) : -1;
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    pollfd gone{.fd = process, .events = POLLIN, .revents = 0};
    const bool isGone = process >= 0 && poll(&gone, 1, 5000) == 1;
    if (process >= 0) {
        // Ends a decoder that has outlived its player, so that the wait below returns; to one that
        // is gone it does nothing.
        syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0);
        waitpid(decoder, nullptr, 0);
        close(process);
    }
    // Orphans come to this process, and can be waited for, only while it is their subreaper, so
    // this is turned off after the wait. The checks stand last so that a failed one can't skip the
    // clearing up.
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_TRUE(isReady) << "the decoder is not confined";
    EXPECT_TRUE(isGone) << "the decoder outlives its player";
}

TEST(Confinement, NamesTheStepThatFailsInOneLine) {
    EXPECT_EQ(confinedly(asTheDecoder(),
                         [] {
                             // A second confinement inside the first is a sure way to a failure.
                             // The reason has to start with the name of the step and keep to one
                             // line.
                             const pictures::Confined again = pictures::confine();
                             return again.failure.starts_with("following the player: ") &&
                                    again.failure.find('\n') == std::string::npos;
                         }),
              Outcome::Done);
}

/// How many pixels of two surfaces of one size differ by more than rounding, in any channel.
std::size_t differingPixels(const desktop::Surface& one, const desktop::Surface& other) {
    std::size_t differing = 0;
    for (int y = 0; y < desktop::areaOf(one).height; ++y) {
        const auto row = desktop::rowOf<std::uint32_t>(one, y);
        const auto otherRow = desktop::rowOf<std::uint32_t>(other, y);
        for (std::size_t x = 0; x < row.size(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                // Compared as signed numbers, so that the difference can be negative. 0x80 and
                // 0x81 count as equal, 0x80 and 0x82 don't. One differing channel is enough, and
                // the break keeps a pixel from counting more than once.
                if (std::abs(static_cast<int>((row[x] >> shift) & 0xFF) -
                             static_cast<int>((otherRow[x] >> shift) & 0xFF)) > 1) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

// A call that the confinement refuses but a library needs shows as a picture that is refused, a decoder that
// goes down, or, where the library gets by without it (a font that is not found), as other pixels.
TEST(Confinement, LeavesEveryStarterPictureAndFuzzerSeedDrawnAsItIsWithout) {
    // The starter pictures hold no text, which needs the fonts.
    std::vector<std::pair<std::string, std::string>> files{
        {"text.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40">)"
                     R"(<text x="4" y="30" font-size="28" font-family="Andika">12 + 3</text></svg>)"}};
    for (const std::filesystem::path& root : {starterVolume(), std::filesystem::path(FUZZ_SEEDS)}) {
        // The count must grow for each folder, or a wrong or empty one would let the test pass
        // without its pictures.
        const std::size_t before = files.size();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::filesystem::path extension = entry.path().extension();
            if (extension == ".svg" || extension == ".png")
                files.emplace_back(entry.path().string(), contentsOf(entry.path()));
        }
        ASSERT_GT(files.size(), before) << root;
    }
    std::ostringstream diagnostics;
    desktop::Decoder decoder(pictureDecoder(), diagnostics);
    for (const auto& [file, bytes] : files) {
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        std::shared_ptr<const desktop::PictureFile> confined;
        try {
            confined = decoder.read(file, bytes, {}, timeLeft);
        } catch (const stage::ContentError& error) {
            ADD_FAILURE() << file << ": " << error.what();
            continue;
        }
        const stage::Size size = confined->size();
        // Rounded up, so that a picture of 10.5 by 10 keeps its last half column.
        const auto width = static_cast<int>(std::ceil(size.width));
        const auto height = static_cast<int>(std::ceil(size.height));
        const desktop::Surface drawn = desktop::makeSurface(width, height);
        {
            const desktop::Context context = desktop::contextOn(drawn);
            // Together these take the unit square round the origin to the whole picture: x = -0.5
            // lands at 0 and x = 0.5 at the picture's width.
            cairo_scale(context.get(), size.width, size.height);
            cairo_translate(context.get(), 0.5, 0.5);
            drawnOnScreens(*confined, context.get());
        }
        const desktop::Surface unconfined = desktop::makeSurface(width, height);
        pictures::readDocument(bytes)->draw(desktop::contextOn(unconfined).get());
        // Cairo may hold drawing back, so both are flushed before their pixels are read directly.
        cairo_surface_flush(drawn.get());
        cairo_surface_flush(unconfined.get());
        // The decoder is handed the matrix by another way, which may round one pixel's edge otherwise.
        EXPECT_EQ(differingPixels(drawn, unconfined), 0U) << file;
    }
    EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
}  // namespace tests

// Fontconfig links its records by offsets, which the leak checker can't follow. The player's own list of
// such leaks is not linked into these tests, which draw text only here.
// NOLINTBEGIN(bugprone-reserved-identifier): the leak checker looks for this name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
// Keeps the leak checker from listing the suppressions that it used.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
