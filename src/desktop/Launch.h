#pragma once

#include <sys/types.h>

#include <filesystem>

namespace desktop {

/// Starts the picture decoder `program` with `socket` and `memory` as the descriptors that
/// `decoding::playerSocket` and `decoding::pixelMemory` name, and nothing else of the player: /dev/null for
/// its standard streams, no variables, and a session of its own. Gives its process id, or -1 with `errno`
/// set.
pid_t launchDecoder(const std::filesystem::path& program, int socket, int memory);

}  // namespace desktop
