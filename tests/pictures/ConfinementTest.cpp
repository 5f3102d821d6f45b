#include "pictures/Confinement.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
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
#include "support/RealTime.h"
#include "support/Screens.h"

namespace tests {
namespace {

enum class Outcome { Done, Refused, NotConfined };

/// Tries `attempt` in a child process that has confined itself as the decoder does, with this one as its
/// player.
Outcome confinedly(const std::function<bool()>& attempt) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return Outcome::NotConfined;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], decoding::playerSocket);
        if (!pictures::confine()) _exit(2);
        _exit(attempt() ? 0 : 1);
    }
    close(ends[0]);
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return Outcome::NotConfined;
    return WEXITSTATUS(status) == 0 ? Outcome::Done : Outcome::Refused;
}

/// Signals that reach this process.
std::atomic<int> signalled = 0;

/// The process's own scheduling, which no confined child may change.
struct Scheduling {
    int priority = getpriority(PRIO_PROCESS, 0);
    int policy = sched_getscheduler(0);
    long inputPriority = syscall(SYS_ioprio_get, pictures::ioPriority::whoProcess, 0);
    cpu_set_t processors = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        return set;
    }();

    bool operator==(const Scheduling& other) const {
        return priority == other.priority && policy == other.policy && inputPriority == other.inputPriority &&
               CPU_EQUAL(&processors, &other.processors);
    }
};

/// A datagram socket of this process's, at `address`.
struct Listening {
    explicit Listening(const std::string& path) {
        std::copy(path.begin(), path.end(), address.sun_path);
        bytes = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        bind(socket, reinterpret_cast<const sockaddr*>(&address), bytes);
    }
    ~Listening() { close(socket); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    /// True if anything came.
    bool hasHeard() const {
        char letter = 0;
        return recv(socket, &letter, 1, MSG_DONTWAIT) >= 0;
    }
    /// Sends a letter to it from the socket `from`.
    bool isReachedFrom(int from) const {
        return sendto(from, "x", 1, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address), bytes) == 1;
    }

    int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    socklen_t bytes = 0;
};

/// The capabilities in `set` ("CapEff", ...) of this process.
std::string capabilities(const std::string& set) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(set + ":")) return line.substr(line.find_first_not_of(" \t", set.size() + 1));
    }
    return "unknown";
}

TEST(Confinement, LeavesTheDecoderReadingFilesAndNothingMore) {
    const TempContent folder;
    const std::filesystem::path file = folder.root() / "box.svg";
    const std::string original = contentsOf(file);
    const std::filesystem::path absent = folder.root() / "absent";
    const auto opens = [](const std::filesystem::path& path, int flags) {
        return [=] { return open(path.c_str(), flags | O_CLOEXEC, 0600) >= 0; };
    };
    const auto withFile = [&](const std::function<bool(int)>& act) {
        return [&file, act] {
            const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            return descriptor >= 0 && act(descriptor);
        };
    };
    // What the user has, and a confined child could reach.
    const Scheduling scheduling;
    const int queue = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    const Listening byPath((folder.root() / "listening").string());
    const Listening abstract(std::string(1, '\0') + "lumerind-confinement-" + std::to_string(getpid()));
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string terminalName = ptsname(terminal);
    winsize size{};
    ioctl(terminal, TIOCGWINSZ, &size);
    struct sigaction counting {};
    counting.sa_handler = [](int) { ++signalled; };
    struct sigaction was {};
    sigaction(SIGUSR1, &counting, &was);
    const auto signalsOnInput = [](bool isOwned, bool isChosen, bool isAsked) {
        return [=] {
            int ends[2];
            if (pipe2(ends, O_CLOEXEC) != 0) return false;
            bool isDone = true;
            if (isOwned) isDone = fcntl(ends[0], F_SETOWN, getppid()) == 0 && isDone;
            if (isChosen) isDone = fcntl(ends[0], F_SETSIG, SIGUSR1) == 0 && isDone;
            if (isAsked) isDone = fcntl(ends[0], F_SETFL, O_ASYNC | O_NONBLOCK) == 0 && isDone;
            return write(ends[1], "x", 1) == 1 && isDone;
        };
    };
    const bool isRoot = geteuid() == 0;
    const std::vector<std::tuple<std::string, std::function<bool()>, Outcome>> cases{
        {"reads a file",
         [&] {
             char first = 0;
             const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
             return descriptor >= 0 && read(descriptor, &first, 1) == 1 && first == original[0];
         },
         Outcome::Done},
        {"makes a file that it reads immutable", withFile([](int descriptor) {
             int flags = FS_IMMUTABLE_FL;
             return ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
         }),
         Outcome::Refused},
        {"locks a file that it reads",
         withFile([](int descriptor) { return flock(descriptor, LOCK_EX) == 0; }), Outcome::Refused},
        {"reads of itself", opens("/proc/self/status", O_RDONLY), Outcome::Done},
        {"reads of another process",
         [] {
             return open(("/proc/" + std::to_string(getppid()) + "/environ").c_str(), O_RDONLY | O_CLOEXEC) >=
                    0;
         },
         Outcome::Refused},
        {"lists a folder", [&] { return opendir(folder.root().c_str()) != nullptr; }, Outcome::Done},
        {"starts a thread",
         [] {
             try {
                 std::thread([] {}).join();
                 return true;
             } catch (const std::system_error&) {
                 return false;
             }
         },
         Outcome::Done},
        {"opens a file to write", opens(file, O_WRONLY), Outcome::Refused},
        {"opens a file to read and write", opens(file, O_RDWR), Outcome::Refused},
        {"creates a file", opens(absent, O_RDONLY | O_CREAT), Outcome::Refused},
        {"empties a file", opens(file, O_RDONLY | O_TRUNC), Outcome::Refused},
        {"removes a file", [&] { return unlink(file.c_str()) == 0; }, Outcome::Refused},
        {"renames a file", [&] { return rename(file.c_str(), absent.c_str()) == 0; }, Outcome::Refused},
        {"changes a file's mode", [&] { return chmod(file.c_str(), 0777) == 0; }, Outcome::Refused},
        {"opens a network socket", [] { return socket(AF_INET, SOCK_STREAM, 0) >= 0; }, Outcome::Refused},
        {"opens a local socket", [] { return socket(AF_UNIX, SOCK_STREAM, 0) >= 0; }, Outcome::Refused},
        {"starts a process", [] { return fork() >= 0; }, Outcome::Refused},
        {"starts a program",
         [] {
             const char* const command[] = {"/bin/true", nullptr};
             execv(command[0], const_cast<char* const*>(command));
             return false;
         },
         Outcome::Refused},
        {"signals its player", [] { return kill(getppid(), 0) == 0; }, Outcome::Refused},
        {"signals its player's thread", [] { return syscall(SYS_tgkill, getppid(), getppid(), 0) == 0; },
         Outcome::Refused},
        {"signals itself", [] { return kill(getpid(), 0) == 0; }, Outcome::Done},
        {"has the player told of its pipe's input", signalsOnInput(true, false, false), Outcome::Refused},
        {"chooses the signal for its pipe's input", signalsOnInput(false, true, false), Outcome::Refused},
        {"asks for a signal on its pipe's input", signalsOnInput(false, false, true), Outcome::Refused},
        {"stops blocking on its pipe", signalsOnInput(false, false, false), Outcome::Done},
        {"lowers its own priority", [] { return setpriority(PRIO_PROCESS, 0, 5) == 0; }, Outcome::Done},
        {"lowers its player's priority", [] { return setpriority(PRIO_PROCESS, getppid(), 19) == 0; },
         Outcome::Refused},
        {"binds its player to one processor",
         [] {
             cpu_set_t one;
             CPU_ZERO(&one);
             CPU_SET(0, &one);
             return sched_setaffinity(getppid(), sizeof one, &one) == 0;
         },
         Outcome::Refused},
        {"idles its player",
         [] {
             const sched_param none{};
             return sched_setscheduler(getppid(), SCHED_IDLE, &none) == 0;
         },
         Outcome::Refused},
        {"idles its player's input and output",
         [] {
             return syscall(SYS_ioprio_set, pictures::ioPriority::whoProcess, getppid(),
                            pictures::ioPriority::valueOf(pictures::ioPriority::idleClass, 0)) == 0;
         },
         Outcome::Refused},
        {"removes a message queue of the user's", [&] { return msgctl(queue, IPC_RMID, nullptr) == 0; },
         Outcome::Refused},
        {"opens a pair of sockets",
         [] {
             int pair[2];
             return socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) == 0;
         },
         Outcome::Refused},
        {"sends to a socket of the user's",
         [&] {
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
        {"reads the null device", opens("/dev/null", O_RDONLY), Outcome::Done},
        {"reads another device", opens("/dev/zero", O_RDONLY), Outcome::Refused},
        {"reads the user's terminal", opens(terminalName, O_RDONLY | O_NOCTTY), Outcome::Refused},
        {"changes the size of a terminal that it holds",
         [&] {
             const winsize other{.ws_row = 3, .ws_col = 4};
             return ioctl(terminal, TIOCSWINSZ, &other) == 0;
         },
         Outcome::Refused},
        {"types into a terminal that it holds",
         [&] {
             const char letter = 'x';
             return ioctl(terminal, TIOCSTI, &letter) == 0;
         },
         Outcome::Refused},
        {"ignores the hang-up that tells of its player's death",
         [] { return std::signal(SIGHUP, SIG_IGN) != SIG_ERR; }, Outcome::Refused},
        {"stops following its player",
         [] {
             int signal = 0;
             prctl(PR_SET_PDEATHSIG, 0);
             return prctl(PR_GET_PDEATHSIG, &signal) != 0 || signal != SIGHUP;
         },
         Outcome::Refused},
        {"raises its processor time",
         [] {
             const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_CPU, &endless);
             rlimit now{};
             return getrlimit(RLIMIT_CPU, &now) != 0 || now.rlim_max == RLIM_INFINITY;
         },
         Outcome::Refused},
        {"raises its player's processor time",
         [] {
             const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
             return prlimit(getppid(), RLIMIT_CPU, &endless, nullptr) == 0;
         },
         Outcome::Refused},
        {"keeps a capability",
         [isRoot] {
             for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapAmb"}) {
                 if (capabilities(set) != "0000000000000000") return true;
             }
             // The bounding set matters only to a process that could raise its own.
             return isRoot && capabilities("CapBnd") != "0000000000000000";
         },
         Outcome::Refused},
        {"reads the kernel's clock adjustment",
         [] {
             timex clock{};
             return adjtimex(&clock) >= 0;
         },
         Outcome::Refused},
        {"watches the files of the system", [] { return fanotify_init(FAN_CLASS_NOTIF, O_RDONLY) >= 0; },
         Outcome::Refused},
        {"maps memory that is writable and executable",
         [] {
             return mmap(nullptr, 4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1,
                         0) != MAP_FAILED;
         },
         Outcome::Refused},
    };
    for (const auto& [what, attempt, expected] : cases) EXPECT_EQ(confinedly(attempt), expected) << what;
    sigaction(SIGUSR1, &was, nullptr);
    EXPECT_EQ(contentsOf(file), original);
    EXPECT_FALSE(exists(absent));
    EXPECT_EQ(signalled, 0);
    EXPECT_TRUE(Scheduling() == scheduling);
    EXPECT_EQ(msgctl(queue, IPC_RMID, nullptr), 0) << "the queue is gone";
    const int writing = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    EXPECT_GE(writing, 0) << "the file is immutable";
    close(writing);
    EXPECT_FALSE(byPath.hasHeard());
    EXPECT_FALSE(abstract.hasHeard());
    winsize sizeNow{};
    ioctl(terminal, TIOCGWINSZ, &sizeNow);
    EXPECT_EQ(sizeNow.ws_row, size.ws_row);
    EXPECT_EQ(sizeNow.ws_col, size.ws_col);
    close(terminal);
}

/// How many pixels of two surfaces of one size differ by more than rounding, in any channel.
std::size_t differingPixels(const desktop::Surface& one, const desktop::Surface& other) {
    std::size_t differing = 0;
    for (int y = 0; y < desktop::areaOf(one).height; ++y) {
        const auto row = desktop::rowOf<std::uint32_t>(one, y);
        const auto otherRow = desktop::rowOf<std::uint32_t>(other, y);
        for (std::size_t x = 0; x < row.size(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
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
        const auto width = static_cast<int>(std::ceil(size.width));
        const auto height = static_cast<int>(std::ceil(size.height));
        const desktop::Surface drawn = desktop::makeSurface(width, height);
        {
            const desktop::Context context = desktop::contextOn(drawn);
            cairo_scale(context.get(), size.width, size.height);
            cairo_translate(context.get(), 0.5, 0.5);
            drawnOnScreens(*confined, context.get());
        }
        const desktop::Surface unconfined = desktop::makeSurface(width, height);
        pictures::readDocument(bytes)->draw(desktop::contextOn(unconfined).get());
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
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
