// The programs that a test starts end with it, and leave nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "support/RealTime.h"
#include "support/VirtualDesktop.h"

namespace tests {
namespace {

TEST(Process, EndsADisplaySoThatItTakesItsSocketAlong) {
    std::filesystem::path socket;
    {
        const VirtualDesktop desktop(640, 480);
        Process shell = desktop.start({"sh", "-c", "echo \"$DISPLAY\""});
        ASSERT_EQ(shell.awaitExit(), 0);
        // A display named `:5` has its socket at `X5`, hence the colon is cut off.
        socket = "/tmp/.X11-unix/X" + shell.lines().at(0).substr(1);
        ASSERT_TRUE(exists(socket)) << socket;
    }
    EXPECT_FALSE(exists(socket)) << socket;
}

TEST(Process, KillsAProgramThatWillNotEndWhenAsked) {
    const TempContent folder;
    const auto start = std::chrono::steady_clock::now();
    pid_t id = 0;
    {
        Process stubborn({"sh", "-c", "trap '' TERM; echo ignoring; exec sleep 600"}, {},
                         folder.root() / "log");
        id = stubborn.id();
        // Asked to end before the trap is set, the shell would simply do so. Its first line shows
        // that the trap is there, and `sleep` inherits the ignored signal through `exec`.
        waitUntil("it ignores the signal to end", [&] { return !stubborn.lines().empty(); });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    // Signal 0 sends nothing and just looks the process up. One that had ended but wasn't reaped
    // would still be found.
    EXPECT_EQ(kill(id, 0), -1);
}

}  // namespace
}  // namespace tests
