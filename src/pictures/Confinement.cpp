#include "pictures/Confinement.h"

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "desktop/DecoderProtocol.h"

namespace pictures {
namespace {

using desktop::decoding::playerSocket;

/// Longer than the player waits for an order, so that only a decoder that nobody stops meets the limit.
constexpr rlim_t orderSeconds = 3;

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

}  // namespace

bool confine() {
    if (!followPlayer()) return false;
    // Nor can any program that it could start gain rights.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    // A crash leaves no core file behind.
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_CORE, &nothing);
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
