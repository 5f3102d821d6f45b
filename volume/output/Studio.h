#pragma once

#include <filesystem>

#include "output/Tree.h"

namespace volume {

/// The tree's files together with its sounds as MP3. Recordings are kept in `cache`, so that only what is new
/// is spoken.
Files recorded(const Tree& tree, const std::filesystem::path& cache);

}  // namespace volume
