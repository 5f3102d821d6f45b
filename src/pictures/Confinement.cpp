#include "pictures/Confinement.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "decoding/Protocol.h"
#include "pictures/IoPriority.h"

// What the decoder may still do, and nothing more. Each call that is not named below is refused.
// - Read what drawing needs: the libraries and the modules that they load, the fonts, their configuration
//   and caches, and what the libraries know of languages and kinds of file; nothing in /proc. Of the devices
//   it may read only /dev/null and the random numbers. What it reads can go nowhere but back to the player,
//   as pixels or the reason for a refusal. It opens nothing to write, and changes no file, folder, lock or
//   attribute. The pictures themselves come from the player.
// - Use the descriptors it was started with, and pipes and event counters of its own: its socket to the
//   player, on which it may only send and receive. The memory they share, which is sealed at its size, is
//   mapped once, and its descriptor let go of. It opens no socket of its own, and sends nothing elsewhere.
// - Start a few threads, counted in a user namespace of its own, and map memory, of which only what lies in
//   a file that it reads is ever executable, and that never writable.
// - Wait, and signal itself. Of the descriptors' settings it may change only whether they close on exec and
//   block, and of ioctl it may only ask whether a descriptor is a terminal and how much waits on it.
// - Use up processor time and memory, within the limits of an order (below), of its whole life and of its
//   address space (in Service.cpp), until the player gives up waiting and ends it. Those limits are hard:
//   it may lower them, and raise the time of an order up to the limit of its life, but never past it, and
//   the signal that ends an order run over is one that it can neither catch, ignore nor keep away.
// - Change its own scheduling, priority and name, but only downwards, since it has no capability and its
//   limits keep it from the higher priorities, and only its own, not those of the player or of any other
//   process. It may know them only of itself.
// A thread of its own, which takes no signal but the one of the processor's limit, ends it as soon as the
// player has gone, whatever the rest of it does. Run by root, it runs as nobody. Landlock keeps it to what
// it reads, as far as the kernel's version of it knows how; where the kernel has none, a root of its own
// holds nothing else.
// Every refusal is an error, EPERM, so that a library that tries a call it can do without carries on. The C
// library starts threads by the older call when the newer one has ENOSYS.
namespace pictures {
namespace {

using decoding::pixelMemory;
using decoding::playerSocket;

/// Longer than the player waits for an order, so that only a decoder that nobody stops meets the limit.
constexpr rlim_t orderSeconds = std::chrono::ceil<std::chrono::seconds>(decoding::mostOrderTime).count() + 1;
/// Of processor time, over all of a decoder's orders. One that uses it up is started anew by the player.
constexpr rlim_t lifeSeconds = 3600;
/// Threads beyond those that may keep every processor busy: this one and the one that follows the player.
constexpr rlim_t spareThreads = 8;
/// Who the user's root runs it as.
constexpr uid_t nobody = 65534;

/// The processors that this process may use.
rlim_t processors() {
    cpu_set_t usable;
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
}

/// A step of the confinement that failed, and why: `errno`, unless `why` is given.
std::string failed(const std::string& step, const char* why = nullptr) {
    return step + ": " + (why ? why : std::strerror(errno));
}

/// A descriptor of the player's process, which the thread that follows it waits on. False if the player
/// has gone already.
std::string findPlayer(int& player) {
    ucred peer{};
    socklen_t bytes = sizeof peer;
    if (getsockopt(playerSocket, SOL_SOCKET, SO_PEERCRED, &peer, &bytes) != 0)
        return failed("following the player");
    player = static_cast<int>(syscall(SYS_pidfd_open, peer.pid, 0));
    if (player < 0) return failed("following the player");
    // A player that died before that has left this process to another parent, and its number to anyone.
    if (getppid() != peer.pid) return failed("following the player", "the player has gone");
    return {};
}

/// Ends this process as soon as the `player` ends, whatever else it does then: from a thread of its own,
/// which waits for nothing else and takes no signal that could turn it aside. Started last, so that it is
/// as confined as the rest.
std::string followPlayer(int player) {
    try {
        std::thread([player] {
            sigset_t taken;
            sigfillset(&taken);
            sigdelset(&taken, SIGXCPU);
            pthread_sigmask(SIG_SETMASK, &taken, nullptr);
            pollfd gone{.fd = player, .events = POLLIN, .revents = 0};
            while (poll(&gone, 1, -1) < 0) {
            }
            _exit(1);
        }).detach();
    } catch (const std::system_error& error) {
        return failed("following the player", error.what());
    }
    return {};
}

/// Maps the memory that the player shares, once, and lets go of its descriptor for /dev/null, so that it
/// can't be mapped again, as code.
std::string mapMemory(unsigned char*& pixels) {
    void* mapped = mmap(nullptr, decoding::memoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED, pixelMemory, 0);
    if (mapped == MAP_FAILED) return failed("the memory it shares with the player");
    pixels = static_cast<unsigned char*>(mapped);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const bool isLetGo = nothing >= 0 && dup2(nothing, pixelMemory) == pixelMemory;
    if (nothing >= 0) close(nothing);
    return isLetGo ? std::string() : failed("the memory it shares with the player");
}

/// Writes all of `text` to the file at `path`, which exists.
bool writeTo(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    const bool isWritten =
        file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) close(file);
    return isWritten;
}

/// Gives up the powers of root, which reach every file of every user, for those of nobody.
std::string becomeNobody() {
    if (geteuid() != 0 && getuid() != 0) return {};
    if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
        setresuid(nobody, nobody, nobody) != 0)
        return failed("running as nobody");
    return {};
}

/// What the kernel has no room or leave for: a namespace that this process may not have.
bool isRefusedNamespace(int error) {
    return error == EPERM || error == ENOSPC || error == EINVAL || error == ENOSYS;
}

/// A user namespace of this process's own, in which its threads are counted afresh and bounded; and with
/// `isFilesToo`, a namespace of its own for what is mounted. Says in `lacking` if the kernel won't give it.
std::string ownNamespaces(bool isFilesToo, bool& isOwned) {
    isOwned = false;
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | (isFilesToo ? CLONE_NEWNS : 0)) != 0)
        return isRefusedNamespace(errno) ? std::string() : failed("a user namespace of its own");
    // Having been root, it may not write its own settings, which belong to root until it says otherwise.
    const int dumpable = prctl(PR_GET_DUMPABLE);
    if (dumpable == 0 && prctl(PR_SET_DUMPABLE, 1) != 0) return failed("a user namespace of its own");
    const bool isMapped =
        writeTo("/proc/self/setgroups", "deny") &&
        writeTo("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") &&
        writeTo("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1");
    // Its threads are counted all the same, but files can be made only by a user that the namespace maps.
    if ((isFilesToo && !isMapped) || (dumpable == 0 && prctl(PR_SET_DUMPABLE, 0) != 0))
        return failed("a user namespace of its own");
    isOwned = true;
    return {};
}

/// What drawing reads, and nothing else: the libraries and the modules that they load as they go, the
/// fonts with their configuration and caches, what the libraries know of languages and kinds of file, and
/// the devices that lead nowhere. The user's terminals are among the other devices.
constexpr std::array readable{"/lib",
                              "/lib32",
                              "/lib64",
                              "/usr/lib",
                              "/usr/lib32",
                              "/usr/lib64",
                              "/usr/local/lib",
                              "/etc/ld.so.cache",
                              "/etc/fonts",
                              "/usr/share/fonts",
                              "/usr/local/share/fonts",
                              "/usr/share/fontconfig",
                              "/var/cache/fontconfig",
                              "/usr/share/locale",
                              "/usr/share/mime",
                              "/dev/null",
                              "/dev/urandom",
                              "/dev/random"};

/// Makes the folders of `path`, and `path` itself if `isFolder`.
bool makePath(const std::string& path, bool isFolder) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        if (mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (isFolder) return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file >= 0) close(file);
    return file >= 0;
}

/// Where the kernel has no Landlock: a root of this process's own, empty but for what it reads, which is
/// bound from where it lies. The devices, /proc and the user's files are not there to be reached.
std::string ownRoot() {
    const std::string root = "/tmp";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("pictures", root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        return failed("a root of its own");
    for (const std::string path : readable) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) continue;
        const std::string there = root + path;
        if (S_ISLNK(status.st_mode)) {
            std::string target(PATH_MAX, '\0');
            const ssize_t length = readlink(path.c_str(), target.data(), target.size());
            if (length < 0 || !makePath(there, false) || unlink(there.c_str()) != 0 ||
                symlink(target.substr(0, static_cast<std::size_t>(length)).c_str(), there.c_str()) != 0)
                return failed("a root of its own: " + path);
            continue;
        }
        if (!makePath(there, S_ISDIR(status.st_mode)) ||
            mount(path.c_str(), there.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            return failed("a root of its own: " + path);
    }
    // The old root is let go of at once, so that nothing of it can be reached again.
    if (chdir(root.c_str()) != 0 || syscall(SYS_pivot_root, ".", ".") != 0 || umount2(".", MNT_DETACH) != 0 ||
        chdir("/") != 0 || mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return failed("a root of its own");
    return {};
}

/// Sets `resource` to at most `most`, for good.
bool limit(int resource, rlim_t most) {
    rlimit now{};
    if (getrlimit(resource, &now) != 0) return false;
    const rlim_t hard = std::min(now.rlim_max, most);
    const rlimit lowered{std::min(now.rlim_cur, hard), hard};
    return setrlimit(resource, &lowered) == 0;
}

/// What this process may use, as hard limits that it can't raise, with no capability left to raise them by.
bool limitResources() {
    rlimit files{};
    // A crash leaves no core file behind; no file grows; no memory is locked, nor any priority raised.
    return limit(RLIMIT_CORE, 0) && limit(RLIMIT_FSIZE, 0) && limit(RLIMIT_MEMLOCK, 0) &&
           limit(RLIMIT_MSGQUEUE, 0) && limit(RLIMIT_NICE, 0) && limit(RLIMIT_RTPRIO, 0) &&
           limit(RLIMIT_RTTIME, 0) && limit(RLIMIT_CPU, lifeSeconds) &&
           getrlimit(RLIMIT_NOFILE, &files) == 0 && limit(RLIMIT_NOFILE, files.rlim_cur);
}

/// Leaves this process no capability, even if the player or its own namespace gave it some.
bool dropCapabilities() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, sets) != 0) return false;
    // The bounding set can only be emptied by a process that may change it. Another can gain nothing from
    // it, since it starts no program.
    if (sets[CAP_TO_INDEX(CAP_SETPCAP)].effective & CAP_TO_MASK(CAP_SETPCAP)) {
        for (int capability = 0; prctl(PR_CAPBSET_READ, capability) >= 0; ++capability) {
            if (prctl(PR_CAPBSET_DROP, capability) != 0) return false;
        }
    }
    // A kernel without ambient capabilities has none to clear.
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) return false;
    std::fill(std::begin(sets), std::end(sets), __user_cap_data_struct{});
    return syscall(SYS_capset, &header, sets) == 0;
}

// Landlock, as the kernel has it. The system's headers may be older than the kernel, and lack its later
// parts.
namespace landlock {

struct Ruleset {
    std::uint64_t handledFiles = 0;
    std::uint64_t handledNetwork = 0;  ///< From version 4.
    std::uint64_t scoped = 0;          ///< From version 6.
};

struct PathBeneath {
    std::uint64_t allowed;
    std::int32_t parent;
} __attribute__((packed));

constexpr long createVersion = 1;  ///< The flag that asks the version.
constexpr int pathBeneath = 1;
constexpr std::uint64_t readFile = 1 << 2, readFolder = 1 << 3;
/// The rights over files that each version handles: from running and writing them to changing the ioctl
/// of a device that is open.
constexpr std::uint64_t filesOf(long version) {
    return version >= 5   ? (1 << 16) - 1
           : version >= 3 ? (1 << 15) - 1
           : version >= 2 ? (1 << 14) - 1
                          : (1 << 13) - 1;
}
constexpr std::uint64_t bindingAndConnectingTcp = 3;
constexpr std::uint64_t abstractSockets = 1, signals = 2;

}  // namespace landlock

/// Lets this process read only what drawing needs, and change nothing, as
/// far as Landlock of `version` knows how, and from version 4 keeps it from binding or reaching any network
/// port. Landlock's scope, from version 6, would keep its signals and abstract sockets in, as the filter of
/// calls does already.
std::string restrictFiles(long version) {
    landlock::Ruleset handled{.handledFiles = landlock::filesOf(version)};
    if (version >= 4) handled.handledNetwork = landlock::bindingAndConnectingTcp;
    if (version >= 6) handled.scoped = landlock::abstractSockets | landlock::signals;
    const std::size_t size = version >= 6   ? sizeof handled
                             : version >= 4 ? offsetof(landlock::Ruleset, scoped)
                                            : offsetof(landlock::Ruleset, handledNetwork);
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, size, 0));
    if (rules < 0) return failed("Landlock");
    std::string failure;
    const auto allowReading = [&](const std::string& path) {
        landlock::PathBeneath rule{.allowed = landlock::readFile,
                                   .parent = open(path.c_str(), O_PATH | O_CLOEXEC)};
        // What this system doesn't have needs no rule.
        if (rule.parent < 0) return;
        struct stat status {};
        if (fstat(rule.parent, &status) == 0 && S_ISDIR(status.st_mode)) rule.allowed |= landlock::readFolder;
        if (syscall(SYS_landlock_add_rule, rules, landlock::pathBeneath, &rule, 0) != 0 && failure.empty())
            failure = failed("Landlock: " + path);
        close(rule.parent);
    };
    for (const std::string path : readable) allowReading(path);
    if (failure.empty() && syscall(SYS_landlock_restrict_self, rules, 0) != 0) failure = failed("Landlock");
    close(rules);
    return failure;
}

/// That the argument numbered `argument` is `value`. Bits above those of an `int`, which the kernel drops,
/// make it another value, so that a call that sets them is refused.
constexpr scmp_arg_cmp argumentIs(unsigned argument, std::uint64_t value) {
    return {.arg = argument, .op = SCMP_CMP_EQ, .datum_a = value, .datum_b = 0};
}
/// That of the argument numbered `argument`, the bits of `mask` are those of `value`.
constexpr scmp_arg_cmp argumentHas(unsigned argument, std::uint32_t mask, std::uint32_t value = 0) {
    return {.arg = argument, .op = SCMP_CMP_MASKED_EQ, .datum_a = mask, .datum_b = value};
}

/// The system calls that are allowed, by name on every kind of processor, and of those that could reach
/// beyond this process, only with the arguments that don't.
class CallFilter {
public:
    CallFilter() : context_(seccomp_init(SCMP_ACT_ERRNO(EPERM))) {
        // Calls of another instruction set, such as x32 or i386 on x86-64, would slip past the names.
        isSound_ = context_ &&
                   seccomp_attr_set(context_, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0 &&
                   seccomp_attr_set(context_, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    }
    ~CallFilter() {
        if (context_) seccomp_release(context_);
    }
    CallFilter(const CallFilter&) = delete;
    CallFilter& operator=(const CallFilter&) = delete;

    void allow(std::initializer_list<int> calls) {
        for (const int call : calls) add(SCMP_ACT_ALLOW, call, {});
    }
    /// Allowed where all of `conditions` hold.
    void allow(int call, std::initializer_list<scmp_arg_cmp> conditions) {
        add(SCMP_ACT_ALLOW, call, std::span(conditions.begin(), conditions.size()));
    }
    /// Allowed where the argument numbered `argument`, an `int` or smaller, is one of `values`.
    void allowWhereOneOf(int call, unsigned argument, std::initializer_list<std::uint32_t> values) {
        for (const std::uint32_t value : values) allow(call, {argumentIs(argument, value)});
    }
    /// Does `action` where all of `conditions` hold, and the argument numbered `argument`, an `int` or
    /// smaller, is none of `excluded`. The filter has no comparison for "none of", so it takes the ranges
    /// that hold none of them, each the numbers that begin with the same bits: at most 32 for each.
    void doWhereNoneOf(std::uint32_t action, int call, unsigned argument,
                       std::initializer_list<std::uint32_t> excluded,
                       std::initializer_list<scmp_arg_cmp> conditions = {}) {
        // Bits above those of an `int` are none of the numbers, yet the kernel drops them.
        constexpr std::uint64_t above = ~std::uint64_t{0xFFFFFFFF};
        const auto cover = [&](const auto& self, std::uint64_t start, unsigned bits) -> void {
            const std::uint64_t end = start + (std::uint64_t{1} << bits);
            if (std::ranges::none_of(excluded,
                                     [&](std::uint32_t value) { return value >= start && value < end; })) {
                std::vector<scmp_arg_cmp> all(conditions);
                all.push_back({.arg = argument,
                               .op = SCMP_CMP_MASKED_EQ,
                               .datum_a = above | (std::uint64_t{0xFFFFFFFF} << bits & 0xFFFFFFFF),
                               .datum_b = start});
                add(action, call, all);
            } else if (bits > 0) {
                self(self, start, bits - 1);
                self(self, start + (std::uint64_t{1} << (bits - 1)), bits - 1);
            }
        };
        cover(cover, 0, 32);
    }
    void answer(int call, int error) { add(SCMP_ACT_ERRNO(static_cast<std::uint32_t>(error)), call, {}); }

    /// For this process and all its threads. Gives why it can't be, or nothing.
    const char* install() {
        if (!isSound_) return "a rule can't be made";
        const int error = seccomp_load(context_);
        return error == 0 ? nullptr : std::strerror(-error);
    }

private:
    void add(std::uint32_t action, int call, std::span<const scmp_arg_cmp> conditions) {
        isSound_ = isSound_ &&
                   seccomp_rule_add_array(context_, action, call, static_cast<unsigned>(conditions.size()),
                                          conditions.data()) == 0;
    }

    scmp_filter_ctx context_;
    bool isSound_ = false;
};

}  // namespace

/// Allows what the decoding libraries do, and refuses all else.
std::string filterCalls() {
    CallFilter filter;
    const auto self = static_cast<std::uint32_t>(getpid());

    // Files, opened only to read.
    constexpr std::uint32_t writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
    filter.allow(SCMP_SYS(open), {argumentHas(1, writing)});
    filter.allow(SCMP_SYS(openat), {argumentHas(2, writing)});
    // Its flags are out of the filter's sight, and the C library does without it.
    filter.answer(SCMP_SYS(openat2), ENOSYS);
    filter.allow({SCMP_SYS(read),       SCMP_SYS(readv),     SCMP_SYS(pread64),     SCMP_SYS(preadv),
                  SCMP_SYS(lseek),      SCMP_SYS(close),     SCMP_SYS(close_range), SCMP_SYS(fstat),
                  SCMP_SYS(stat),       SCMP_SYS(lstat),     SCMP_SYS(newfstatat),  SCMP_SYS(statx),
                  SCMP_SYS(fstatfs),    SCMP_SYS(statfs),    SCMP_SYS(access),      SCMP_SYS(faccessat),
                  SCMP_SYS(faccessat2), SCMP_SYS(readlink),  SCMP_SYS(readlinkat),  SCMP_SYS(getdents64),
                  SCMP_SYS(getcwd),     SCMP_SYS(fadvise64), SCMP_SYS(dup),         SCMP_SYS(dup2),
                  SCMP_SYS(dup3)});
    // Of the descriptors' settings, whether they close on exec or block. Signals on input would go where
    // the call says, and locks would hold up the user's other programs.
    filter.allowWhereOneOf(SCMP_SYS(fcntl), 1,
                           {F_GETFD, F_SETFD, F_GETFL, F_DUPFD, F_DUPFD_CLOEXEC, F_GET_SEALS});
    filter.allow(SCMP_SYS(fcntl), {argumentIs(1, F_SETFL), argumentHas(2, O_ASYNC)});
    // Whether a descriptor is a terminal, and what waits to be read.
    filter.allowWhereOneOf(SCMP_SYS(ioctl), 1, {TCGETS, FIONREAD, FIONBIO, FIOCLEX, FIONCLEX});

    // The player's socket, on which it only answers, and pipes and counters of its own.
    filter.allow({SCMP_SYS(recvfrom), SCMP_SYS(recvmsg), SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(poll),
                  SCMP_SYS(ppoll), SCMP_SYS(select), SCMP_SYS(pselect6), SCMP_SYS(epoll_create1),
                  SCMP_SYS(epoll_ctl), SCMP_SYS(epoll_wait), SCMP_SYS(epoll_pwait), SCMP_SYS(eventfd2),
                  SCMP_SYS(pipe), SCMP_SYS(pipe2)});
    filter.allow(SCMP_SYS(sendto), {argumentIs(4, 0)});

    // Memory, of which only what is mapped from a file that it reads, as the loader maps the libraries'
    // modules, is ever executable, and that never writable: memory that was written is never made
    // executable. The memory that the player shares has no descriptor left to be mapped by.
    filter.allow(SCMP_SYS(mmap), {argumentHas(2, PROT_EXEC)});
    filter.allow(SCMP_SYS(mmap),
                 {argumentHas(2, PROT_EXEC | PROT_WRITE, PROT_EXEC), argumentHas(3, MAP_ANONYMOUS)});
    filter.allow(SCMP_SYS(mprotect), {argumentHas(2, PROT_EXEC)});
    filter.allow({SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise)});

    // Threads, which share everything with it, and no other kind of process. The C library's threads are
    // started by the older call when the newer, whose flags the filter can't see, is missing.
    constexpr std::uint32_t thread = CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND | CLONE_THREAD;
    constexpr std::uint32_t notThreads = CSIGNAL | CLONE_PARENT | CLONE_PTRACE | CLONE_UNTRACED |
                                         CLONE_VFORK | CLONE_PIDFD | CLONE_NEWNS | CLONE_NEWCGROUP |
                                         CLONE_NEWUTS | CLONE_NEWIPC | CLONE_NEWUSER | CLONE_NEWPID |
                                         CLONE_NEWNET | CLONE_IO;
    filter.allow(SCMP_SYS(clone), {argumentHas(0, thread | notThreads, thread)});
    filter.answer(SCMP_SYS(clone3), ENOSYS);
    filter.allow({SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(set_tid_address),
                  SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(sched_yield), SCMP_SYS(nanosleep),
                  SCMP_SYS(clock_nanosleep), SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres),
                  SCMP_SYS(gettimeofday), SCMP_SYS(time), SCMP_SYS(getrandom)});

    // Signals, only to itself. The one of the processor's limit must end it.
    filter.allow({SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigpending),
                  SCMP_SYS(rt_sigsuspend), SCMP_SYS(rt_sigtimedwait), SCMP_SYS(sigaltstack),
                  SCMP_SYS(restart_syscall)});
    // Each signal but that one by name: that one with bits set above it would pass a filter that only
    // refused it.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGXCPU)
            filter.allow(SCMP_SYS(rt_sigaction), {argumentIs(0, static_cast<std::uint32_t>(signal))});
    }
    // Nor a signal that stops it, since a process that is stopped can't follow its player.
    const std::initializer_list<std::uint32_t> stopping{SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU};
    for (const auto& [call, signal] :
         {std::pair{SCMP_SYS(kill), 1U}, std::pair{SCMP_SYS(tgkill), 2U},
          std::pair{SCMP_SYS(rt_sigqueueinfo), 1U}, std::pair{SCMP_SYS(rt_tgsigqueueinfo), 2U}})
        filter.doWhereNoneOf(SCMP_ACT_ALLOW, call, signal, stopping, {argumentIs(0, self)});

    // What it may know of itself and the system.
    filter.allow({SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getppid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
                  SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(getresuid), SCMP_SYS(getresgid),
                  SCMP_SYS(getgroups), SCMP_SYS(uname), SCMP_SYS(sysinfo), SCMP_SYS(getrusage),
                  SCMP_SYS(times), SCMP_SYS(sched_get_priority_max), SCMP_SYS(sched_get_priority_min)});
    filter.allowWhereOneOf(SCMP_SYS(prctl), 0, {PR_SET_NAME, PR_GET_NAME, PR_GET_PDEATHSIG, PR_GET_DUMPABLE});

    // Its own limits, scheduling and priority, and of no other process: the kernel keeps the limits below
    // the hard ones, and the priority from rising. Of the priority of its input and output, it may only
    // take the lowest class, since the kernel lets any process take any level of the usual one.
    filter.allow({SCMP_SYS(getrlimit), SCMP_SYS(setrlimit)});
    // The C library asks it of each of its threads, by their own numbers, which the filter can't tell from
    // others'; it does without, where the call is unknown.
    filter.doWhereNoneOf(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(sched_getaffinity), 0, {0, self});
    for (const int call : {SCMP_SYS(prlimit64), SCMP_SYS(sched_setaffinity), SCMP_SYS(sched_setscheduler),
                           SCMP_SYS(sched_setparam), SCMP_SYS(sched_setattr), SCMP_SYS(sched_getaffinity),
                           SCMP_SYS(sched_getscheduler), SCMP_SYS(sched_getparam), SCMP_SYS(sched_getattr)})
        filter.allowWhereOneOf(call, 0, {0, self});
    constexpr std::uint32_t classBits = 7U << ioPriority::classShift;
    for (const std::uint32_t who : {std::uint32_t{0}, self}) {
        for (const int call : {SCMP_SYS(getpriority), SCMP_SYS(setpriority)})
            filter.allow(call, {argumentIs(0, PRIO_PROCESS), argumentIs(1, who)});
        filter.allow(SCMP_SYS(ioprio_get), {argumentIs(0, ioPriority::whoProcess), argumentIs(1, who)});
        filter.allow(SCMP_SYS(ioprio_set),
                     {argumentIs(0, ioPriority::whoProcess), argumentIs(1, who),
                      argumentHas(2, classBits, ioPriority::valueOf(ioPriority::idleClass, 0))});
    }
    const char* const why = filter.install();
    return why ? failed("the filter of calls", why) : std::string();
}

long landlockVersion() {
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, landlock::createVersion);
    // Built without it, turned off at boot, or refused to this process by what runs it.
    return std::max(version, 0L);
}

Confined confine(long landlock) {
    // The threads are counted afresh in a namespace of its own, whose first is this one.
    const rlim_t mostThreads = processors() + spareThreads;
    bool isOwned = false;
    int player = -1;
    Confined confined;
    std::string failure = findPlayer(player);
    if (failure.empty()) failure = mapMemory(confined.pixels);
    // Nor can any program that it could start gain rights, and both Landlock and the filter need it.
    if (failure.empty() && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) failure = failed("no new privileges");
    if (failure.empty() && !limitResources()) failure = failed("its limits");
    if (failure.empty()) failure = becomeNobody();
    if (failure.empty()) failure = ownNamespaces(landlock == 0, isOwned);
    if (failure.empty() && isOwned && !limit(RLIMIT_NPROC, mostThreads))
        failure = failed("its threads' limit");
    if (failure.empty() && isOwned && landlock == 0) failure = ownRoot();
    if (failure.empty() && !dropCapabilities()) failure = failed("dropping its capabilities");
    if (failure.empty() && landlock > 0) failure = restrictFiles(landlock);
    if (failure.empty()) failure = filterCalls();
    if (failure.empty()) failure = followPlayer(player);
    confined.failure = failure;
    if (!isOwned) {
        confined.lacking = landlock == 0 ? "Landlock or a user namespace, which keep it from the devices and "
                                           "other processes' files, and a bound on its threads"
                                         : "a user namespace, which bounds its threads";
    }
    return confined;
}

bool limitOrderTime() {
    // The libraries may keep every processor busy at once.
    static const rlim_t usable = processors();
    rusage used{};
    rlimit limit{};
    if (getrusage(RUSAGE_SELF, &used) != 0 || getrlimit(RLIMIT_CPU, &limit) != 0) return false;
    // The kernel counts whole seconds, and the one begun may be nearly spent.
    const auto spent = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1;
    limit.rlim_cur = std::min(spent + orderSeconds * usable, limit.rlim_max);
    // Past it the kernel ends this process with SIGXCPU, which the filter leaves it no way to catch or
    // ignore, and which the thread that follows the player never blocks.
    return setrlimit(RLIMIT_CPU, &limit) == 0;
}

}  // namespace pictures
