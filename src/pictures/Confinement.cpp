#include "pictures/Confinement.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/Protocol.h"
#include "pictures/IoPriority.h"

// What the decoder may still do, and nothing more. Each call that is not named below is refused.
// - Read the files and folders that the user may read, but for the devices and what /proc shows of other
//   processes. Fonts, their configuration and caches, and the modules that the libraries load lie where the
//   system keeps them, so no shorter list would be sure to hold them. What it reads can go nowhere but back
//   to the player, as pixels or the reason for a refusal. Of the devices it may read only /dev/null and the
//   random numbers. It opens nothing to write, and changes no file, folder, lock or attribute.
// - Use the descriptors it was started with, and pipes and event counters of its own: its socket to the
//   player, on which it may only send and receive, and the memory they share, which is sealed at its size.
//   It opens no socket of its own, and sends nothing elsewhere.
// - Start threads, map memory (never at once writable and executable), wait, and signal itself. Of the
//   descriptors' settings it may change only whether they close on exec and block, and of ioctl it may only
//   ask whether a descriptor is a terminal and how much waits on it.
// - Use up processor time and memory, within the limits of an order (below), of its whole life and of its
//   address space (in Service.cpp), until the player gives up waiting and ends it. Those limits are hard:
//   it may lower them, and raise the time of an order up to the limit of its life, but never past it.
// - Change its own scheduling, priority and name, but only downwards, since it has no capability and its
//   limits keep it from the higher priorities, and only its own, not those of the player or of any other
//   process.
// - Block the hang-up that tells it of the player's death, which it can neither ignore nor stop asking for:
//   a decoder whose libraries have been taken over may outlive the player, asleep, or until its processor
//   time runs out. Nothing that it can still do reaches another process.
// Every refusal is an error, EPERM, so that a library that tries a call it can do without carries on. The C
// library starts threads by the older call when the newer one has ENOSYS.
namespace pictures {
namespace {

using decoding::playerSocket;

/// Longer than the player waits for an order, so that only a decoder that nobody stops meets the limit.
constexpr rlim_t orderSeconds = std::chrono::ceil<std::chrono::seconds>(decoding::mostOrderTime).count() + 1;
/// Of processor time, over all of a decoder's orders. One that uses it up is started anew by the player.
constexpr rlim_t lifeSeconds = 3600;

/// The player, whose death is told by a hang-up.
pid_t player = 0;

void onHangUp(int /*signal*/) {
    // The hang-up also comes when the thread that started this process ends, which need not be the player's
    // last: then the player's other threads have taken this process over.
    if (getppid() != player) _exit(1);
}

/// Ends this process when the player's ends, even in the middle of an order. False if it has already, or if
/// it can't be followed.
bool followPlayer() {
    ucred peer{};
    socklen_t bytes = sizeof peer;
    if (getsockopt(playerSocket, SOL_SOCKET, SO_PEERCRED, &peer, &bytes) != 0) return false;
    player = peer.pid;
    struct sigaction action {};
    action.sa_handler = onHangUp;
    action.sa_flags = SA_RESTART;
    sigset_t followed;
    sigemptyset(&followed);
    sigaddset(&followed, SIGHUP);
    sigaddset(&followed, SIGXCPU);
    if (sigaction(SIGHUP, &action, nullptr) != 0 || sigprocmask(SIG_UNBLOCK, &followed, nullptr) != 0 ||
        prctl(PR_SET_PDEATHSIG, SIGHUP) != 0)
        return false;
    // A player that died before that has left this process to another parent, which tells nothing.
    return getppid() == player;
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

/// Leaves this process no capability, even if the player had some: the user's root runs it as nobody.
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

/// Gives the names in `folder`, or none if it can't be read.
std::vector<std::string> entriesOf(const char* folder) {
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder)) {
        while (const dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        closedir(listing);
    }
    return names;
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

/// Lets this process read any file but the devices and what /proc shows of other processes, and change none,
/// and keeps it from binding or reaching any network port, and from signalling or reaching by an abstract
/// socket any process outside it. Says in `lacking` what the kernel doesn't know how to do. False if what it
/// knows fails.
bool restrictFiles(std::vector<std::string>& lacking) {
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, landlock::createVersion);
    if (version < 1) {
        // Built without it, turned off at boot, or refused to this process by what runs it.
        if (errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM) return false;
        lacking.emplace_back("Landlock, which keeps it from the devices and other processes' files");
        return true;
    }
    landlock::Ruleset handled{.handledFiles = landlock::filesOf(version)};
    if (version >= 4) handled.handledNetwork = landlock::bindingAndConnectingTcp;
    if (version >= 6) {
        handled.scoped = landlock::abstractSockets | landlock::signals;
    } else {
        lacking.emplace_back("Landlock's scope, which keeps its signals and abstract sockets in");
    }
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0) return false;
    bool isRestricted = true;
    const auto allowReading = [&](const std::string& path) {
        landlock::PathBeneath rule{.allowed = landlock::readFile,
                                   .parent = open(path.c_str(), O_PATH | O_CLOEXEC)};
        // What is gone meanwhile needs no rule.
        if (rule.parent < 0) return;
        struct stat status {};
        if (fstat(rule.parent, &status) == 0 && S_ISDIR(status.st_mode)) rule.allowed |= landlock::readFolder;
        isRestricted =
            syscall(SYS_landlock_add_rule, rules, landlock::pathBeneath, &rule, 0) == 0 && isRestricted;
        close(rule.parent);
    };
    // The kernel shows the memory and the surroundings of each of the user's processes to the others, in a
    // folder of /proc named by its number. This one's own is "self".
    const std::vector<std::string> top = entriesOf("/");
    const std::vector<std::string> processes = entriesOf("/proc");
    for (const std::string& name : top) {
        if (name != "proc" && name != "dev") allowReading("/" + name);
    }
    for (const std::string& name : processes) {
        if (name.find_first_not_of("0123456789") != name.npos) allowReading("/proc/" + name);
    }
    // Of the devices, those that the libraries read, which lead nowhere: the user's terminals are among
    // the others.
    for (const char* device : {"/dev/null", "/dev/urandom", "/dev/random"}) allowReading(device);
    // A rule that is missing would make files unreadable that the libraries need.
    isRestricted = isRestricted && !top.empty() && !processes.empty() &&
                   syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return isRestricted;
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
        add(SCMP_ACT_ALLOW, call, conditions);
    }
    /// Allowed where the argument numbered `argument`, an `int` or smaller, is one of `values`.
    void allowWhereOneOf(int call, unsigned argument, std::initializer_list<std::uint32_t> values) {
        for (const std::uint32_t value : values) add(SCMP_ACT_ALLOW, call, {argumentIs(argument, value)});
    }
    void answer(int call, int error) { add(SCMP_ACT_ERRNO(static_cast<std::uint32_t>(error)), call, {}); }

    /// For this process and all its threads. False if it can't be.
    bool install() { return isSound_ && seccomp_load(context_) == 0; }

private:
    void add(std::uint32_t action, int call, std::initializer_list<scmp_arg_cmp> conditions) {
        isSound_ = isSound_ &&
                   seccomp_rule_add_array(context_, action, call, static_cast<unsigned>(conditions.size()),
                                          conditions.begin()) == 0;
    }

    scmp_filter_ctx context_;
    bool isSound_ = false;
};

/// Allows what the decoding libraries do, and refuses all else.
bool filterCalls() {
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

    // Memory, never writable and executable at once.
    for (const int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)}) {
        filter.allow(call, {argumentHas(2, PROT_EXEC)});
        filter.allow(call, {argumentHas(2, PROT_WRITE)});
    }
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

    // Signals, only to itself. The hang-up must end it, since it tells of the player's death.
    filter.allow({SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigpending),
                  SCMP_SYS(rt_sigsuspend), SCMP_SYS(rt_sigtimedwait), SCMP_SYS(sigaltstack),
                  SCMP_SYS(restart_syscall)});
    // Each signal but the hang-up by name: a hang-up with bits set above it would pass a filter that only
    // refused the hang-up.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGHUP)
            filter.allow(SCMP_SYS(rt_sigaction), {argumentIs(0, static_cast<std::uint32_t>(signal))});
    }
    for (const int call :
         {SCMP_SYS(kill), SCMP_SYS(tgkill), SCMP_SYS(rt_sigqueueinfo), SCMP_SYS(rt_tgsigqueueinfo)})
        filter.allowWhereOneOf(call, 0, {self});

    // What it may know of itself and the system.
    filter.allow({SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getppid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
                  SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(getresuid), SCMP_SYS(getresgid),
                  SCMP_SYS(getgroups), SCMP_SYS(uname), SCMP_SYS(sysinfo), SCMP_SYS(getrusage),
                  SCMP_SYS(times), SCMP_SYS(sched_get_priority_max), SCMP_SYS(sched_get_priority_min)});
    filter.allowWhereOneOf(SCMP_SYS(prctl), 0, {PR_SET_NAME, PR_GET_NAME, PR_GET_PDEATHSIG, PR_GET_DUMPABLE});

    // Its own limits, scheduling and priority: the kernel keeps the limits below the hard ones, and the
    // priority from rising. Those of any process may be read, as the C library does of its threads', by
    // their own numbers.
    filter.allow({SCMP_SYS(getrlimit), SCMP_SYS(setrlimit), SCMP_SYS(sched_getaffinity),
                  SCMP_SYS(sched_getscheduler), SCMP_SYS(sched_getparam), SCMP_SYS(sched_getattr),
                  SCMP_SYS(getpriority), SCMP_SYS(ioprio_get)});
    for (const int call : {SCMP_SYS(prlimit64), SCMP_SYS(sched_setaffinity), SCMP_SYS(sched_setscheduler),
                           SCMP_SYS(sched_setparam), SCMP_SYS(sched_setattr)})
        filter.allowWhereOneOf(call, 0, {0, self});
    for (const std::uint32_t who : {std::uint32_t{0}, self}) {
        filter.allow(SCMP_SYS(setpriority), {argumentIs(0, PRIO_PROCESS), argumentIs(1, who)});
        filter.allow(SCMP_SYS(ioprio_set), {argumentIs(0, ioPriority::whoProcess), argumentIs(1, who)});
    }
    return filter.install();
}

}  // namespace

std::optional<std::string> confine() {
    std::vector<std::string> lacking;
    // Nor can any program that it could start gain rights, and both Landlock and the filter need it.
    if (!followPlayer() || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || !limitResources() ||
        !dropCapabilities() || !restrictFiles(lacking) || !filterCalls())
        return std::nullopt;
    std::string said;
    for (const std::string& step : lacking) said += (said.empty() ? "" : "; ") + step;
    return said;
}

void limitOrderTime() {
    // The libraries may keep every processor busy at once.
    static const rlim_t processors = [] {
        cpu_set_t usable;
        return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
    }();
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    // The kernel counts whole seconds, and the one begun may be nearly spent.
    const auto spent = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1;
    limit.rlim_cur = std::min(spent + orderSeconds * processors, limit.rlim_max);
    // Past it the kernel ends this process with SIGXCPU, whose default the player left it, and past the
    // hard limit with SIGKILL.
    setrlimit(RLIMIT_CPU, &limit);
}

}  // namespace pictures
