#include <malloc.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>

#include "catalogue/Bindings.h"
#include "desktop/Drivers.h"
#include "desktop/Loop.h"
#include "desktop/Painter.h"
#include "desktop/Pictures.h"
#include "desktop/Speakers.h"
#include "desktop/Window.h"
#include "movie/ContentTree.h"
#include "stage/Stage.h"
#include "stage/Trace.h"

int main() try {
    // Rasters get pages of their own, which go back to the system with them instead of leaving holes in the
    // heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path root = program.parent_path() / "content";
    const std::string startMovie = "Index" + stage::movieExtension;

    // The picture decoder starts up while the display is connected, which takes about as long. Where there
    // is no display, the window says so later, once the start movie has had its say.
    desktop::Pictures pictures(program.parent_path() / "lumerind-pictures", std::cerr);
    desktop::chooseDrivers();
    std::optional<desktop::Window::Display> display;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
        try {
            display.emplace();
        } catch (const std::runtime_error&) {
        }
    }
    desktop::Painter painter;
    desktop::Speakers speakers(std::cerr);
    movie::ContentTree content(root, pictures);
    std::mt19937 dice(std::random_device{}());
    const auto random = [&dice] { return std::uniform_real_distribution<double>()(dice); };

    stage::Stage stage({.content = content, .audio = speakers, .diagnostics = std::cerr, .random = random},
                       catalogue::bindings());
    // The start movie's first screen is drawn while the window opens, not on trial before.
    pictures.tryAsRead(false);
    const bool isStarted = stage.start(startMovie);
    pictures.tryAsRead(true);
    if (!isStarted) {
        // The error line before this one says what is wrong with it, or with a file that it shows.
        std::cerr << "Lumerind has nothing to play: it can't show its start movie, "
                  << stage::printable((root / startMovie).string()) << '\n';
        return EXIT_FAILURE;
    }

    desktop::Loop loop(stage, painter);
    // Only now, so that a slow device cannot hold up the first picture.
    speakers.switchOn();
    loop.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "Lumerind cannot run: " << stage::printable(error.what()) << '\n';
    return EXIT_FAILURE;
}
