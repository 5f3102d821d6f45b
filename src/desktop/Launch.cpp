#include "desktop/Launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "desktop/DecoderProtocol.h"

extern char** environ;

namespace desktop {

pid_t launchDecoder(const std::filesystem::path& program, int socket, int memory) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The libraries' own complaints would not be one line each; the player reports what matters.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, socket, decoding::playerSocket);
    posix_spawn_file_actions_adddup2(&actions, memory, decoding::pixelMemory);
    posix_spawn_file_actions_addclosefrom_np(&actions, decoding::pixelMemory + 1);
    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};
    pid_t pid = -1;
    const int failure = posix_spawn(&pid, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return pid;
}

}  // namespace desktop
