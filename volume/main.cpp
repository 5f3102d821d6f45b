#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "lessons/Lessons.h"
#include "output/Studio.h"
#include "output/Volume.h"

int main(int argc, char** argv) try {
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (argc != 2 || option.empty()) {
        std::cerr << "usage: volume-builder <folder>\nWrites the starter volume into <folder>/content.\n"
                     "       volume-builder --breaches\nLists the rules of layout that its pages break.\n";
        return 2;
    }
    const auto lessons = volume::allLessons();
    if (option == "--breaches") {
        for (const volume::Measured& movie : volume::measured(lessons)) {
            for (const volume::Breach& breach : movie.breaches)
                std::cout << volume::describe(movie, breach) << '\n';
        }
        return 0;
    }

    const std::filesystem::path folder = argv[1];
    const volume::Tree content = volume::contentOf(lessons);
    for (const auto& [name, moves] : volume::movesOf(lessons))
        volume::writeFile(folder / "moves" / name, moves);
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
