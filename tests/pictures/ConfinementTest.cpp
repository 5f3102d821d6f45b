#include "pictures/Confinement.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

#include "decoding/Protocol.h"
#include "support/Fixture.h"
#include "support/RealTime.h"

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

TEST(Confinement, LeavesTheDecoderReadingFilesAndNothingMore) {
    const TempContent folder;
    const std::filesystem::path file = folder.root() / "box.svg";
    const std::string original = contentsOf(file);
    const std::filesystem::path absent = folder.root() / "absent";
    const auto opens = [](const std::filesystem::path& path, int flags) {
        return [=] { return open(path.c_str(), flags | O_CLOEXEC, 0600) >= 0; };
    };
    const std::vector<std::tuple<std::string, std::function<bool()>, Outcome>> cases{
        {"reads a file",
         [&] {
             char first = 0;
             const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
             return descriptor >= 0 && read(descriptor, &first, 1) == 1 && first == original[0];
         },
         Outcome::Done},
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
    };
    for (const auto& [what, attempt, expected] : cases) EXPECT_EQ(confinedly(attempt), expected) << what;
    EXPECT_EQ(contentsOf(file), original);
    EXPECT_FALSE(exists(absent));
}

}  // namespace
}  // namespace tests
