/*
 * Reads, writes and installs sets of files. A folder with other content is replaced if that
 * content matches the fingerprint in the receipt beside it. The new tree is built in a staging
 * folder next to the old one and moved in by renaming.
 */
#include "output/Tree.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kit/Text.h"

namespace volume {
namespace fs = std::filesystem;
namespace {

std::string fingerprint(const Files& files) {
    std::string digests;
    for (const auto& [path, bytes] : files) digests += path.string() + digest(bytes);
    return digest(digests);
}

Files readFolder(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory() && !entry.is_symlink()) continue;
        files[entry.path().lexically_relative(folder)] = entry.is_regular_file() ? readFile(entry) : "";
    }
    return files;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, not an exception. `install` relies on
    // this for a receipt that may not exist.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

bool install(const Files& files, const fs::path& folder) {
    const fs::path receipt = folder.string() + ".fingerprint";
    const std::string wanted = fingerprint(files);
    if (fs::is_symlink(folder)) return false;
    if (fs::exists(folder) && !fs::is_empty(folder)) {
        const std::string found = fingerprint(readFolder(folder));
        if (found == wanted) {
            // Adopts a folder that already holds the right content, so that a later call may
            // replace it.
            writeFile(receipt, wanted);
            return true;
        }
        if (found != readFile(receipt)) return false;
    }

    // Whole folders change places, so that a build that is interrupted leaves no half-written tree.
    const fs::path staging = folder.string() + ".staging";
    fs::remove_all(staging);
    for (const auto& [path, bytes] : files) writeFile(staging / "new" / path, bytes);
    if (fs::exists(folder)) fs::rename(folder, staging / "old");
    // Comes before the folder itself. In the other order, a stop between the two would leave a
    // folder that a later call with other files refuses.
    writeFile(receipt, wanted);
    fs::rename(staging / "new", folder);
    fs::remove_all(staging);
    return true;
}

}  // namespace volume
