#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "kit/Sound.h"

namespace volume {

/// File contents by their paths from one root.
using Files = std::map<std::filesystem::path, std::string>;

/// A content tree whose sounds are still to be recorded.
struct Tree {
    Files files;
    std::map<std::filesystem::path, Sound> sounds;
};

std::string readFile(const std::filesystem::path& file);
/// Makes the folders on the way.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

/// Makes `folder` hold exactly `files`. False, with nothing touched, if it holds anything but what the last
/// call put there: that is somebody's own content.
bool install(const Files& files, const std::filesystem::path& folder);

}  // namespace volume
