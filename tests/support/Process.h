#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// Variables to set beside the inherited ones. An empty value removes one.
using Environment = std::map<std::string, std::string>;

/// Another program. It does not outlive this object, nor a test that crashes. The object asks it to end, so
/// that it tidies up after itself, and kills it only if it is still there a while later.
class Process {
public:
    /// Its standard output and error go to `log`.
    Process(std::vector<std::string> command, const Environment& environment, std::filesystem::path log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    /// None while it runs. A signal that ended it counts as 128 and its number.
    std::optional<int> exitCode();
    int awaitExit();
    /// The whole lines that it has written so far.
    std::vector<std::string> lines() const;

private:
    std::string name_;
    std::filesystem::path log_;
    pid_t id_;
    std::optional<int> exitCode_;
};

/// Forks a child that stands for a player, and ends with this process: it makes a pair of sockets, hands
/// `play` the decoder's end and its own, and waits to be ended. This process becomes the parent of what it
/// leaves behind, so that a decoder that outlives it can be awaited, until it says otherwise. Gives its id.
pid_t forkPlayer(const std::function<void(int decoderEnd, int playerEnd)>& play);

}  // namespace tests
