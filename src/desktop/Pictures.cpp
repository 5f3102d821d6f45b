/*
 * Opens pictures through a cache keyed by a file's identity, size and version, so that only those
 * it doesn't hold are read and decoded.
 */
#include "desktop/Pictures.h"

#include "desktop/PictureFile.h"

namespace desktop {

std::shared_ptr<const stage::Picture> Pictures::open(const stage::File& file, stage::Size shown,
                                                     const Budget& timeLeft) {
    bool isNew = false;
    auto picture = cache_.get({file.identity(), file.size(), file.version()}, [&] {
        cache_.trim();
        isNew = true;
        return decoder_.read(file.name(), file.read(decoding::mostFileBytes), shown, timeLeft, isTried_);
    });
    // A cached picture may have been read for a smaller size, or without a trial.
    if (!isNew) picture->tryAt(isTried_ ? shown : stage::Size{}, timeLeft);
    return picture;
}

}  // namespace desktop
