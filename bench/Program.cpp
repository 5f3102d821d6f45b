/*
 * Measures the real program from outside, on a virtual desktop: the time to its first picture, its
 * processor time when nothing moves, and its memory before and after two tours. Launches are
 * watched through screenshots, and the other figures come from the kernel. For the tours, a course
 * in this process is clicked first, and its clicks are repeated in the window. The two stay in
 * step by comparing the number of lines that each has put out.
 */
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

#include "Measuring.h"
#include "support/RealTime.h"
#include "support/VirtualDesktop.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using tests::Process;
using tests::VirtualDesktop;

// SDL's dummy driver plays to no device, so the program runs the same on a machine without sound.
const tests::Environment silence{{"SDL_AUDIODRIVER", "dummy"}};

/// Both programs paint the bottom of the screen green, and the empty desktop is grey.
bool showsPicture(const VirtualDesktop& desktop) {
    const std::uint32_t pixel = desktop.screenshot(1).at(screenWidth / 2);
    // Grey has as much green as red and so counts as empty. The bare window's 0x44AA66 has green
    // 170 against red 68 and counts as a picture.
    return (pixel >> 8 & 0xFF) > (pixel >> 16 & 0xFF);
}

void awaitPicture(const VirtualDesktop& desktop, Process& program) {
    while (!showsPicture(desktop)) {
        // Without this check a program that fails at its start would keep the loop waiting
        // forever.
        if (program.exitCode()) throw std::runtime_error("the program ended before its first picture");
        // The pause and the time of a screenshot set how finely a launch can be timed.
        std::this_thread::sleep_for(200us);
    }
}

double launchTime(const VirtualDesktop& desktop, const std::string& path) {
    // A picture left by the program before would be taken for the new one and end the timing at
    // once.
    tests::waitUntil("the screen is empty", [&] { return !showsPicture(desktop); });
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    Process program = desktop.start({path}, silence);
    awaitPicture(desktop, program);
    // The time is worked out before the program goes out of scope, so ending it doesn't count.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes(pid_t process) {
    double allPages = 0;
    double residentPages = 0;
    // The first two numbers are the whole size and the resident part, both in pages. With pages of
    // 4096 bytes, 16,640 resident ones are 65 MB.
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double residentMegabytes(const Process& program) { return residentMegabytes(program.id()); }

/// Of the processes that the program has started: its picture decoder.
double childrenMegabytes(const Process& program) {
    const std::string id = std::to_string(program.id());
    // The main thread has the same number as its process, so this lists the children which that
    // thread has started. With none the sum is 0.
    std::ifstream children("/proc/" + id + "/task/" + id + "/children");
    double megabytes = 0;
    for (pid_t child = 0; children >> child;) megabytes += residentMegabytes(child);
    return megabytes;
}

// The clock of a process adds up the time of all its threads and stands still while they sleep.
double processorSeconds(const Process& program) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(program.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program's processor time cannot be read");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// A course without a display finds the way, and the real window gets the same clicks.
void tourTheWindow(const VirtualDesktop& desktop, const Process& program, tests::Course& guide) {
    // A release in the guide becomes one whole click in the window; presses and moves are not sent
    // on. The position goes back unchanged, so the guide itself acts as before.
    guide.onPointer = [&](tests::PointerAction action, stage::Point at) {
        if (action == tests::PointerAction::Release) {
            desktop.xdotool({"mousemove", std::to_string(std::lround(at.x)),
                             std::to_string(std::lround(at.y)), "click", "1"});
        }
        return at;
    };
    // The guide goes first, and its lines say how many the program must reach. Without the wait
    // the next click might come before the window is ready for it.
    const auto click = [&](const stage::Action& action) {
        action();
        tests::waitUntil("the program has followed",
                         [&] { return program.lines().size() >= guide.lines().size(); });
    };
    tour(guide, click, click);
    // Gives the program time to finish its last work before its memory is read.
    std::this_thread::sleep_for(500ms);
}

}  // namespace

void measureProgram() {
    const VirtualDesktop desktop(screenWidth, screenHeight);
    std::vector<double> own;
    std::vector<double> bare;
    // The two programs take turns, so that a change in the machine's load touches both. Of 11 runs
    // the median is the 6th.
    for (int run = 0; run < 11; ++run) {
        own.push_back(launchTime(desktop, LUMERIND_PROGRAM));
        bare.push_back(launchTime(desktop, BARE_WINDOW_PROGRAM));
    }
    reportAgainst("launch to first picture", median(own), 1.6, "a bare full-screen window", median(bare));

    tests::waitUntil("the screen is empty", [&] { return !showsPicture(desktop); });
    Process program = desktop.start({LUMERIND_PROGRAM}, silence);
    awaitPicture(desktop, program);
    // Leaves the rest of the start out of the still screen's figure.
    std::this_thread::sleep_for(1s);
    const double before = processorSeconds(program);
    std::this_thread::sleep_for(5s);
    // 0.03 seconds of work in the 5 seconds would be 0.6 %.
    report("a still screen", (processorSeconds(program) - before) / 5 * 100, 1, "%", "of a core");
    report("resident memory on the start screen", residentMegabytes(program), 65, "MB", "");

    // One guide serves both tours: its lines add up as the program's do, and a new one would start
    // again from none.
    tests::Course guide;
    tourTheWindow(desktop, program, guide);
    const double afterOne = residentMegabytes(program);
    report("resident memory after all 28 lessons", afterOne, 110, "MB", "");
    tourTheWindow(desktop, program, guide);
    // The limit is the program's own figure after the first tour, so that memory which grows with
    // each tour shows.
    report("resident memory after a second tour", residentMegabytes(program), afterOne + 0.5, "MB",
           "as after the first, to within half a MB");
    report("resident memory of its picture decoder", childrenMegabytes(program), 150, "MB", "");
}

}  // namespace bench
