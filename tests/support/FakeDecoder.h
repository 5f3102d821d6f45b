#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tests {

/// The file that tells the next fake decoder that `player` starts how to start.
inline std::filesystem::path nextStartOf(pid_t player) {
    return std::filesystem::temp_directory_path() / ("lumerind-fake-decoder-" + std::to_string(player));
}

/// The file to which each fake decoder that `player` starts adds a line.
inline std::filesystem::path startsOf(pid_t player) {
    return std::filesystem::temp_directory_path() / ("lumerind-fake-decoders-" + std::to_string(player));
}

}  // namespace tests
