#pragma once

#include <chrono>
#include <string>

#include "stage/Platform.h"

namespace desktop {

/// The frames of an MP3 file without its tags. Only these are handed to the decoder, which so never has to
/// guess at a format.
struct Mp3 {
    std::string frames;
    std::chrono::duration<double> length{};
};

/// Throws `ContentError` for a file that is unreadable, too large, damaged or no MP3.
Mp3 readMp3(const stage::File& file);

}  // namespace desktop
