#pragma once

#include <sys/types.h>

#include <filesystem>

namespace desktop {

/// Starts the picture decoder `program` with `socket` and `memory` as the descriptors that
/// `decoding::playerSocket` and `decoding::pixelMemory` name, and nothing else of the player. Gives its
/// process id, or -1 with `errno` set.
pid_t launchDecoder(const std::filesystem::path& program, int socket, int memory);

}  // namespace desktop
