#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tests {

/// The file that tells the next fake decoder that `player` starts how to start.
inline std::filesystem::path nextStartOf(pid_t player) {
    return std::filesystem::temp_directory_path() / ("lumerind-fake-decoder-" + std::to_string(player));
}

}  // namespace tests
