#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "desktop/DecoderProtocol.h"
#include "desktop/Launch.h"
#include "support/Course.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether `process`, a child of this one, has ended within `time`. It is ended if not.
bool endsWithin(pid_t process, Clock::duration time) {
    for (const auto deadline = Clock::now() + time; Clock::now() < deadline;) {
        if (waitpid(process, nullptr, WNOHANG) == process) return true;
        std::this_thread::sleep_for(10ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return false;
}

/// What a player tells of itself as it starts its decoder.
struct Started {
    pid_t decoder = -1;
    int socket = -1;  ///< The player's end.
};

/// Whatever the decoder is doing, it goes when its player goes. A copy of the player's end of the socket
/// stays open here, as if the decoder were too busy to notice it closing.
TEST(Decoder, EndsWithItsPlayer) {
    // The decoder comes to this process once its player is gone, so that it can be awaited.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const bool isServing : {true, false}) {
        // Most likely, a player killed at once is gone before its decoder can follow it.
        SCOPED_TRACE(isServing ? "once it serves" : "as it starts");
        int told[2];
        ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
        const pid_t player = fork();
        if (player == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            int ends[2];
            socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
            const int memory = memfd_create("pictures", MFD_CLOEXEC);
            const Started started{desktop::launchDecoder(pictureDecoder(), ends[1], memory), ends[0]};
            write(told[1], &started, sizeof started);
            pause();
        }
        close(told[1]);
        Started started;
        ASSERT_EQ(read(told[0], &started, sizeof started), sizeof started);
        close(told[0]);
        ASSERT_GT(started.decoder, 0);
        // The C library's own declarations of these can't be linked from C++.
        const auto handle = static_cast<int>(syscall(SYS_pidfd_open, player, 0));
        const auto socket = static_cast<int>(syscall(SYS_pidfd_getfd, handle, started.socket, 0));
        ASSERT_GE(socket, 0);
        const timeval patience{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (isServing) {
            // An order that has been answered shows that it has passed its start.
            const desktop::decoding::Header order{desktop::decoding::Order::Read, 1, 0};
            desktop::decoding::Reply reply;
            ASSERT_EQ(send(socket, &order, sizeof order, 0), sizeof order);
            ASSERT_EQ(recv(socket, &reply, sizeof reply, MSG_WAITALL), sizeof reply);
        }
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        EXPECT_TRUE(endsWithin(started.decoder, 1s));
        close(socket);
        close(handle);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace tests
