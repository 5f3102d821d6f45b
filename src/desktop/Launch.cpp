#include "desktop/Launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "decoding/Protocol.h"

namespace desktop {
namespace {

/// A copy of `descriptor` above those that the decoder is given, so that none of them is written over
/// before it has been handed on: with the standard streams closed, the player's own may be any of them.
int clearOf(int descriptor) { return fcntl(descriptor, F_DUPFD_CLOEXEC, decoding::pixelMemory + 1); }

}  // namespace

pid_t launchDecoder(const std::filesystem::path& program, int socket, int memory) {
    const int handedSocket = clearOf(socket);
    const int handedMemory = clearOf(memory);
    // Each step is checked, since one left out would hand the decoder the player's own: its terminal, its
    // other descriptors, or its signals.
    int failure = handedSocket < 0 || handedMemory < 0 ? errno : 0;
    const auto step = [&failure](int result) {
        if (failure == 0) failure = result;
    };
    posix_spawn_file_actions_t actions;
    step(posix_spawn_file_actions_init(&actions));
    // Nothing to read, and nowhere to write: the libraries' own complaints would not be one line each, and
    // the player reports what matters.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        step(posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0));
    step(posix_spawn_file_actions_adddup2(&actions, handedSocket, decoding::playerSocket));
    step(posix_spawn_file_actions_adddup2(&actions, handedMemory, decoding::pixelMemory));
    step(posix_spawn_file_actions_addclosefrom_np(&actions, decoding::pixelMemory + 1));

    // A session of its own has no terminal, and so can neither read the keys nor type for the user. The
    // signals are as if freshly started, whatever the player's thread blocks or ignores.
    posix_spawnattr_t attributes;
    step(posix_spawnattr_init(&attributes));
    step(posix_spawnattr_setflags(&attributes,
                                  POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
    sigset_t signals;
    sigemptyset(&signals);
    step(posix_spawnattr_setsigmask(&attributes, &signals));
    sigfillset(&signals);
    step(posix_spawnattr_setsigdefault(&attributes, &signals));

    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};
    // Nothing of the user's settings reaches the libraries, which read them at their own risk.
    char* variables[] = {nullptr};
    pid_t pid = -1;
    step(failure != 0 ? failure
                      : posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, variables));
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    for (const int descriptor : {handedSocket, handedMemory}) {
        if (descriptor >= 0) close(descriptor);
    }
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return pid;
}

}  // namespace desktop
