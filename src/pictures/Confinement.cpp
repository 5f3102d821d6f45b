#include "pictures/Confinement.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/Protocol.h"

// What the decoder may still do, and why:
// - Read every file and folder that the user may read. Fonts, their configuration and caches, and the
//   modules that the libraries load are found through the user's settings, so no list would be sure to hold
//   them. What it reads can go nowhere but back to the player, as pixels or the reason for a refusal. Of
//   /proc it may read all but the folders of other processes.
// - Use the descriptors it was started with: its socket to the player and the memory they share. It can't
//   shrink the memory, which the player has mapped.
// - Start threads, map memory, and signal itself; the libraries' threads are bound as it is.
// - Use up processor time and memory, within the limits of an order (below) and of its address space (in
//   Service.cpp), until the player gives up waiting and ends it.
// - Change its own scheduling or limits, which no other process shares.
namespace pictures {
namespace {

using decoding::playerSocket;

/// Longer than the player waits for an order, so that only a decoder that nobody stops meets the limit.
constexpr rlim_t orderSeconds = std::chrono::ceil<std::chrono::seconds>(decoding::mostOrderTime).count() + 1;

/// The player, whose death is told by a hang-up.
pid_t player = 0;

void onHangUp(int /*signal*/) {
    // The hang-up also comes when the thread that started this process ends, which need not be the player's
    // last: then the player's other threads have taken this process over.
    if (getppid() != player) _exit(1);
}

/// Ends this process when the player's ends, even in the middle of an order. False if it has already.
bool followPlayer() {
    ucred peer{};
    socklen_t bytes = sizeof peer;
    if (getsockopt(playerSocket, SOL_SOCKET, SO_PEERCRED, &peer, &bytes) != 0) return false;
    player = peer.pid;
    struct sigaction action {};
    action.sa_handler = onHangUp;
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
    sigset_t followed;
    sigemptyset(&followed);
    sigaddset(&followed, SIGHUP);
    sigaddset(&followed, SIGXCPU);
    sigprocmask(SIG_UNBLOCK, &followed, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGHUP);
    // A player that died before that has left this process to another parent, which tells nothing.
    return getppid() == player;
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

/// Lets this process read any file but what /proc shows of other processes, and change none. The kernel
/// may not know how; the filter below keeps files as they are on its own.
void restrictFiles() {
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 1) return;
    landlock_ruleset_attr handled{.handled_access_fs = (LANDLOCK_ACCESS_FS_REFER << 1) - 1};
    if (version < 2) handled.handled_access_fs &= ~LANDLOCK_ACCESS_FS_REFER;
    const int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0) return;
    bool isReadable = true;
    const auto allowReading = [&](const std::string& path) {
        landlock_path_beneath_attr rule{.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE,
                                        .parent_fd = open(path.c_str(), O_PATH | O_CLOEXEC)};
        // What is gone meanwhile needs no rule.
        if (rule.parent_fd < 0) return;
        struct stat status {};
        if (fstat(rule.parent_fd, &status) == 0 && S_ISDIR(status.st_mode))
            rule.allowed_access |= LANDLOCK_ACCESS_FS_READ_DIR;
        isReadable =
            syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0 && isReadable;
        close(rule.parent_fd);
    };
    // The kernel shows the memory and the surroundings of each of the user's processes to the others, in a
    // folder of /proc named by its number. This one's own is "self".
    const std::vector<std::string> top = entriesOf("/");
    const std::vector<std::string> processes = entriesOf("/proc");
    for (const std::string& name : top) {
        if (name != "proc") allowReading("/" + name);
    }
    for (const std::string& name : processes) {
        if (name.find_first_not_of("0123456789") != name.npos) allowReading("/proc/" + name);
    }
    // A rule that is missing would make files unreadable that the libraries need.
    if (isReadable && !top.empty() && !processes.empty()) syscall(SYS_landlock_restrict_self, rules, 0);
    close(rules);
}

#ifdef __x86_64__

static_assert(std::endian::native == std::endian::little, "an argument's low half comes first");

/// A seccomp filter, which looks at each system call before the kernel does.
class Filter {
public:
    /// How an argument decides whether a call is refused.
    enum class Refused { IfAnyBitOf, UnlessAnyBitOf, IfOneOf, UnlessOneOf };

    explicit Filter(std::uint32_t newestCall) {
        // Calls of another instruction set, or of x32, would slip past the numbers below.
        load(offsetof(seccomp_data, arch));
        add(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0);
        add(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
        load(offsetof(seccomp_data, nr));
        add(BPF_JMP | BPF_JGE | BPF_K, __X32_SYSCALL_BIT, 0, 1);
        add(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
        // Calls that are newer than the filter are absent, as on an older kernel.
        add(BPF_JMP | BPF_JGT | BPF_K, newestCall, 0, 1);
        add(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS);
    }

    void refuse(std::initializer_list<long> calls, int error = EPERM) {
        for (const long call : calls) {
            add(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1);
            add(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error);
        }
    }

    /// Looks at the low half of an argument, which is all the kernel reads of an `int`.
    void refuse(long call, int argument, Refused when, std::initializer_list<std::uint32_t> values,
                int error = EPERM) {
        const auto count = static_cast<std::uint8_t>(values.size());
        add(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, count + 2);
        load(offsetof(seccomp_data, args) + sizeof(std::uint64_t) * argument);
        const bool isRefusedOnMatch = when == Refused::IfAnyBitOf || when == Refused::IfOneOf;
        const std::uint16_t test =
            when == Refused::IfAnyBitOf || when == Refused::UnlessAnyBitOf ? BPF_JSET : BPF_JEQ;
        std::uint8_t left = count;
        for (const std::uint32_t value : values) {
            --left;
            // Each jumps to the refusal or past it, to the instruction that loads the number again.
            if (isRefusedOnMatch) {
                add(BPF_JMP | test | BPF_K, value, left, left == 0 ? 1 : 0);
            } else {
                add(BPF_JMP | test | BPF_K, value, left + 1, 0);
            }
        }
        add(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error);
        load(offsetof(seccomp_data, nr));
    }

    void install() {
        add(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
        const sock_fprog program{.len = static_cast<unsigned short>(code_.size()), .filter = code_.data()};
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
    }

private:
    void load(std::size_t offset) { add(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offset)); }
    void add(std::uint16_t code, std::uint32_t value, std::uint8_t ifTrue = 0, std::uint8_t ifFalse = 0) {
        code_.push_back({code, ifTrue, ifFalse, value});
    }

    std::vector<sock_filter> code_;
};

/// Refuses what no decoding library does: what reaches past this process, and what changes files.
void filterCalls() {
    using enum Filter::Refused;
    const auto self = static_cast<std::uint32_t>(getpid());
    // The last call of the oldest kernel that the player is made for: the libraries get by without later
    // ones, which this filter has not weighed.
    constexpr std::uint32_t newestCall = 450;
    Filter filter(newestCall);

    // New programs and processes, which would outlive it; threads it may start.
    filter.refuse({SYS_execve, SYS_execveat, SYS_fork, SYS_vfork});
    filter.refuse(SYS_clone, 0, UnlessAnyBitOf, {CLONE_THREAD});
    // Its arguments are out of the filter's sight. The C library starts threads by the older call without it.
    filter.refuse({SYS_clone3}, ENOSYS);
    filter.refuse({SYS_unshare, SYS_setns});

    // Other processes, and what the user's processes share.
    filter.refuse({SYS_ptrace, SYS_process_vm_readv, SYS_process_vm_writev, SYS_pidfd_getfd,
                   SYS_pidfd_send_signal, SYS_tkill});
    for (const long call : {SYS_kill, SYS_tgkill, SYS_rt_sigqueueinfo, SYS_rt_tgsigqueueinfo})
        filter.refuse(call, 0, UnlessOneOf, {self});
    filter.refuse(SYS_prlimit64, 0, UnlessOneOf, {0, self});
    filter.refuse(SYS_ioctl, 1, IfOneOf, {TIOCSTI, TIOCLINUX});
    filter.refuse({SYS_socket, SYS_shmget, SYS_shmat, SYS_msgget, SYS_semget, SYS_mq_open, SYS_keyctl,
                   SYS_add_key, SYS_request_key});
    // What would do the work of other calls out of the filter's sight, or open up the kernel.
    filter.refuse({SYS_io_uring_setup, SYS_io_uring_enter, SYS_io_uring_register, SYS_bpf,
                   SYS_perf_event_open, SYS_userfaultfd});
    // What only a privileged process may do, should the player run as one.
    filter.refuse({SYS_mount, SYS_umount2, SYS_pivot_root, SYS_chroot, SYS_open_tree, SYS_move_mount,
                   SYS_fsopen, SYS_fsconfig, SYS_fsmount, SYS_fspick, SYS_mount_setattr,
                   SYS_open_by_handle_at});
    filter.refuse({SYS_init_module, SYS_finit_module, SYS_delete_module, SYS_kexec_load, SYS_kexec_file_load,
                   SYS_reboot, SYS_swapon, SYS_swapoff, SYS_acct, SYS_quotactl, SYS_settimeofday,
                   SYS_clock_settime, SYS_sethostname, SYS_setdomainname, SYS_iopl, SYS_ioperm});

    // Files, which it may only open to read. Landlock may be missing, and as the oldest kernel has it, it
    // lets a file be emptied and its mode, owner and times be changed. Shrinking the shared memory would
    // bring the player down as it reads the pixels.
    constexpr std::uint32_t writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
    filter.refuse(SYS_open, 1, IfAnyBitOf, {writing});
    filter.refuse(SYS_openat, 2, IfAnyBitOf, {writing});
    filter.refuse({SYS_openat2}, ENOSYS);
    filter.refuse({SYS_creat, SYS_truncate, SYS_ftruncate, SYS_fallocate, SYS_rename, SYS_renameat,
                   SYS_renameat2, SYS_link, SYS_linkat, SYS_symlink, SYS_symlinkat, SYS_unlink, SYS_unlinkat,
                   SYS_mkdir, SYS_mkdirat, SYS_mknod, SYS_mknodat, SYS_rmdir});
    filter.refuse({SYS_chmod, SYS_fchmod, SYS_fchmodat, SYS_chown, SYS_fchown, SYS_lchown, SYS_fchownat,
                   SYS_setxattr, SYS_lsetxattr, SYS_fsetxattr, SYS_removexattr, SYS_lremovexattr,
                   SYS_fremovexattr, SYS_utime, SYS_utimes, SYS_futimesat, SYS_utimensat});
    filter.install();
}

#else

/// The filter knows only the calls of x86-64. Elsewhere Landlock alone keeps files as they are.
void filterCalls() {}

#endif

}  // namespace

bool confine() {
    if (!followPlayer()) return false;
    // Nor can any program that it could start gain rights: both of what follows need it.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // A crash leaves no core file behind.
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_CORE, &nothing);
    restrictFiles();
    filterCalls();
    return true;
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
    // Past it the kernel ends this process with SIGXCPU, whose default the player left it.
    setrlimit(RLIMIT_CPU, &limit);
}

}  // namespace pictures
