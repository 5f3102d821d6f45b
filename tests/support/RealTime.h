#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

// For tests of what runs by the real clock, in another thread or another program.
namespace tests {

/// Throws if `condition` has not come true after far longer than a busy machine needs.
void waitUntil(const std::string& what, const std::function<bool()>& condition);

/// The file's bytes from `offset` on, as they are now. Empty if there is no such file.
std::string contentsOf(const std::filesystem::path& file, std::uintmax_t offset = 0);

/// What SDL's disk audio driver has written since `forget`.
class Recording {
public:
    explicit Recording(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    void forget();
    /// Whether at least a tenth of a second of it is well audible.
    bool hasSound() const;
    /// Whether its last half second is perfectly silent.
    bool endsInSilence() const;

private:
    std::filesystem::path file_;
    std::uintmax_t start_ = 0;
};

}  // namespace tests
