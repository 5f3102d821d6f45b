#pragma once

#include <chrono>
#include <cstddef>

// What a movie may ask for: far more than a lesson needs, and little enough to keep the player on its feet.
// "docs/movie-format.md" lists the same figures for authors.
namespace movie {

/// Both ends belong to it.
struct Range {
    double least = 0;
    double most = 0;
};

namespace limits {

inline constexpr std::size_t fileBytes = 2 * std::size_t{1024} * 1024;
inline constexpr std::size_t jsonDepth = 100;
inline constexpr std::size_t nameBytes = 255;
inline constexpr std::size_t pathBytes = 512;
inline constexpr std::size_t textBytes = 4'000;

// Of the root and of each library class, with every instance of a class counted in full.
inline constexpr std::size_t clipDepth = 32;
inline constexpr std::size_t objects = 20'000;
inline constexpr std::size_t allTextBytes = 100'000;

// Of a whole movie, where a file or font counts once however often it is used.
inline constexpr std::size_t paths = 1'000;
inline constexpr std::size_t fonts = 32;
inline constexpr std::size_t allPicturePixels = 100'000'000;
/// Of the files of its pictures, which the player keeps, to read them again.
inline constexpr std::size_t allPictureBytes = std::size_t{128} << 20;
/// That it may wait on its pictures until it is shown, over all the times that it is opened: to read them, to
/// draw them once on trial at the size at which it shows them, and to draw them first on screen.
inline constexpr auto pictureTime = std::chrono::seconds(10);

inline constexpr Range frames{1, 100'000};
inline constexpr Range position{-100'000, 100'000};
inline constexpr Range scale{-1'000, 1'000};
inline constexpr Range rotation{-100'000, 100'000};
inline constexpr Range alpha{0, 1};
inline constexpr Range side{0.01, 100'000};
inline constexpr Range textSize{1, 2'000};
inline constexpr Range stageSide{16, 16'384};
inline constexpr Range fps{1, 240};

}  // namespace limits

}  // namespace movie
