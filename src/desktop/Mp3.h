#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace desktop {

/// The frames of an MP3 file without its tags. Only these are handed to the decoder, which so never has to
/// guess at a format.
struct Mp3 {
    std::string frames;
    std::chrono::duration<double> length{};
};

/// Throws `ContentError` for a file that is unreadable, too large, damaged or no MP3.
Mp3 readMp3(const std::filesystem::path& file);

}  // namespace desktop
