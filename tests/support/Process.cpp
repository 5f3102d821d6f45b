/*
 * Starts other programs as child processes with their output in a log file, and forks a bare child
 * that holds a pair of sockets. Waiting for a program and destroying it both poll the non-blocking
 * exitCode, which remembers the status once it has collected it. What a program prints comes back
 * through its log, read afresh at each request.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <thread>

#include "support/RealTime.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// Far longer than a program takes to end when asked, but short enough not to hold up a test much.
constexpr auto patienceToEnd = 2s;

// An inherited variable that `changes` names is left out first, so no name comes twice. With
// DISPLAY=:0 inherited, a change to ":5" leaves just DISPLAY=:5, and a change to "" leaves no
// DISPLAY.
std::vector<std::string> inheritedWith(const Environment& changes) {
    std::vector<std::string> variables;
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string variable = *inherited;
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    return variables;
}

// The pointers lead into the strings' own buffers, so `strings` must stay alive and unchanged
// while they are used. The null at the end is how exec finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& each : strings) pointers.push_back(each.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command, const Environment& environment, std::filesystem::path log)
    : name_(command.front()), log_(std::move(log)) {
    // Built before the fork: in a child forked from a process with several threads, allocating
    // memory could hang on a lock that another thread held.
    std::vector<std::string> variables = inheritedWith(environment);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);

    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), name_);
    if (id_ == 0) {
        // This setting survives the exec. It is tied to the thread that forked, so the program is
        // killed when that thread ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only if the exec failed. Unlike exit, it does not run the test's exit handlers
        // or flush its copied buffers; the parent sees exit code 127.
        _exit(127);
    }
    close(output);
}

Process::~Process() {
    // Once the program has been reaped its id may belong to another process, so no signal may be
    // sent after this.
    if (exitCode()) return;
    // Asked to end, a display server takes its socket with it; killed, it leaves the socket behind.
    kill(id_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + patienceToEnd;
    while (!exitCode() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    if (exitCode()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::exitCode() {
    int status = 0;
    // A child can be reaped only once, hence the stored result. While it runs, WNOHANG makes
    // waitpid give 0. Ended by SIGKILL, number 9, it counts as 137.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_;
}

int Process::awaitExit() {
    waitUntil(name_ + " exits", [this] { return exitCode().has_value(); });
    return *exitCode_;
}

std::vector<std::string> Process::lines() const {
    std::istringstream text(contentsOf(log_));
    std::vector<std::string> lines;
    // Reading a last line without a newline hits the end of the text, so a half-written line is
    // left out: "ab\ncd" gives only "ab".
    for (std::string line; std::getline(text, line) && !text.eof();) lines.push_back(line);
    return lines;
}

pid_t forkPlayer(const std::function<void(int decoderEnd, int playerEnd)>& play) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t player = fork();
    if (player == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) _exit(1);
        play(ends[1], ends[0]);
        // Both ends of the pair stay open here until a signal comes. The exit after it keeps the
        // child from returning into the test's code.
        pause();
        _exit(0);
    }
    return player;
}

}  // namespace tests
