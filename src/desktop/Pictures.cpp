#include "desktop/Pictures.h"

#include <fstream>

#include "desktop/PictureFile.h"

namespace desktop {
namespace {

constexpr std::size_t maxFileMegabytes = 16;

std::string contentsOf(const std::filesystem::path& file, std::size_t size) {
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw stage::ContentError("the picture can't be read");
    }
    return bytes;
}

}  // namespace

std::shared_ptr<const stage::Picture> Pictures::open(const std::filesystem::path& file) {
    std::error_code error;
    // Only a regular file has a size, so a pipe is never opened.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw stage::ContentError("the picture is missing");
    if (size > maxFileMegabytes * megabyte) {
        throw stage::ContentError("the picture's file is larger than " + std::to_string(maxFileMegabytes) +
                                  " MB");
    }
    return cache_.get({file.lexically_normal(), size, std::filesystem::last_write_time(file, error)}, [&] {
        cache_.trim();
        return decoder_.read(file.string(), contentsOf(file, size));
    });
}

}  // namespace desktop
