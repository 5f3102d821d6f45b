#include "desktop/Pictures.h"

#include "desktop/PictureFile.h"

namespace desktop {
namespace {

constexpr std::size_t maxFileMegabytes = 16;

std::shared_ptr<const PictureFile> read(const stage::File& file) {
    std::string bytes = file.read(maxFileMegabytes * megabyte);
    return bytes.starts_with("\x89PNG") ? readPng(std::move(bytes)) : readSvg(bytes);
}

}  // namespace

std::shared_ptr<const stage::Picture> Pictures::open(const stage::File& file) {
    return cache_.get({file.name(), file.size(), file.version()}, [&] {
        cache_.trim();
        return read(file);
    });
}

}  // namespace desktop
