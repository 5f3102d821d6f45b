/*
 * Brings up an X server without hardware, then a window manager on it, and runs further programs
 * there. Each step waits for the one before: the server's log gives the display number, which
 * `start` passes on to every program, and a file made by the window manager tells that it is up.
 * Screenshots come straight from the server's screen file, not through an X client.
 */
#include "support/VirtualDesktop.h"

#include <fstream>
#include <stdexcept>

#include "support/RealTime.h"

namespace tests {
namespace {

/// The server writes its display's number once it is ready.
std::string displayOf(const Process& server) {
    // Only lines made wholly of digits count, so the server's other messages are passed over. A
    // line "99" gives ":99".
    std::string number;
    waitUntil("the display is ready", [&] {
        for (const std::string& line : server.lines()) {
            if (line.find_first_not_of("0123456789") == std::string::npos) number += line;
        }
        return !number.empty();
    });
    return ":" + number;
}

}  // namespace

// The initializers depend on the order in which the members are declared: the server needs the
// folder, `display_` the running server, and the window manager both. Destruction runs the other
// way, so the server outlives the window manager, and the folder both.
VirtualDesktop::VirtualDesktop(int width, int height)
    : width(width),
      height(height),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-fbdir", folder(), "-nocursor",
               "-noreset"},
              {}, folder() / "Xvfb.log"),
      display_(displayOf(server_)),
      windowManager_(start({"openbox", "--startup", "touch " + (folder() / "ready").string()})) {
    waitUntil("the window manager is ready", [this] { return exists(folder() / "ready"); });
}

Process VirtualDesktop::start(const std::vector<std::string>& command, Environment environment) const {
    // `insert` leaves names that are already there, so the caller's values win over these. The
    // empty ones remove an inherited variable.
    environment.insert({{"DISPLAY", display_},
                        {"WAYLAND_DISPLAY", ""},
                        {"SESSION_MANAGER", ""},
                        {"SDL_VIDEODRIVER", ""},
                        {"XDG_CONFIG_HOME", folder()}});
    // The log bears the program's bare file name, so a second run of the same program empties the
    // log of the first.
    const std::filesystem::path program = command.front();
    return {command, environment, folder() / program.filename().concat(".log")};
}

void VirtualDesktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    // With the program's name put in front, `arguments[1]` is the first argument given; there must
    // be at least one.
    if (start(arguments).awaitExit() != 0) throw std::runtime_error("xdotool " + arguments[1] + " failed");
}

Pixels VirtualDesktop::screenshot(std::optional<int> rows) const {
    // The server keeps its screen in this file: a header, and then the pixels.
    const std::filesystem::path file = folder() / "Xvfb_screen0";
    Pixels pixels(static_cast<std::size_t>(width) * rows.value_or(height));
    const auto bytes = static_cast<std::streamoff>(pixels.size() * sizeof pixels[0]);
    std::ifstream in(file, std::ios::binary);
    // Counting back from the end skips the header whatever its length, and gives the bottom rows.
    // For 10 rows of a screen 800 wide, that is the last 32000 bytes. A file too short fails the
    // seek or the read.
    if (!in.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(pixels.data()), bytes)) {
        throw std::runtime_error("the screen cannot be read");
    }
    return pixels;
}

}  // namespace tests
