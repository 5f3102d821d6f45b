#include "desktop/Pictures.h"

#include "desktop/PictureFile.h"

namespace desktop {
namespace {

constexpr std::size_t maxFileMegabytes = 16;

}  // namespace

std::shared_ptr<const stage::Picture> Pictures::open(const stage::File& file) {
    return cache_.get({file.name(), file.size(), file.version()}, [&] {
        cache_.trim();
        return decoder_.read(file.name(), file.read(maxFileMegabytes * megabyte));
    });
}

}  // namespace desktop
