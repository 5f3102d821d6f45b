/*
 * Builds the volume's content from the lessons, then writes the moves files and installs the
 * content under the given folder. Exits with 1 on an exception and 2 on wrong usage.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "lessons/Lessons.h"
#include "output/Studio.h"
#include "output/Volume.h"

int main(int argc, char** argv) try {
    if (argc != 2 || std::string_view(argv[1]).empty()) {
        std::cerr << "usage: volume-builder <folder>\nWrites the starter volume into <folder>/content.\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto lessons = volume::allLessons();
    // Built before the first write, so if this throws, no moves file has been written.
    const volume::Tree content = volume::contentOf(lessons);
    for (const auto& [name, moves] : volume::movesOf(lessons))
        volume::writeFile(folder / "moves" / name, moves);
    // A refusal is only reported: the exit code stays 0.
    if (!volume::install(volume::recorded(content, folder / "recordings"), folder / "content")) {
        std::cout
            << (folder / "content").string()
            << " holds other content and is left as it is. Move it away to get the starter volume back.\n";
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "volume-builder: " << error.what() << '\n';
    return 1;
}
