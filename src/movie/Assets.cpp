/*
 * Resolves the paths that a movie writes and opens its pictures, keeping both results so that a
 * repeat costs no second lookup. A picture's path goes through the path table first, so pictures
 * are kept by resolved name, whatever the spelling. Bytes are added up before a picture is opened
 * and pixels after, and crossing a limit refuses the path at hand.
 */
#include "movie/Assets.h"

namespace movie {

const std::string& Assets::file(const Value& path) {
    const std::string& written = path.text(limits::pathBytes);
    if (const auto known = files_.find(written); known != files_.end()) return known->second;

    // Counts spellings, not files: a path written in two ways takes two places.
    if (files_.size() == limits::paths) {
        path.refuse("the movie has more than " + std::to_string(limits::paths) + " different paths");
    }
    std::string named;
    try {
        named = content_.nameOf((folder_ / written).string());
    } catch (const stage::ContentError& error) {
        path.refuse(inQuotes(written) + ": " + error.what());
    }
    return files_[written] = std::move(named);
}

std::shared_ptr<const stage::Picture> Assets::picture(const Value& path, stage::Size shown) {
    const std::string& pictureFile = file(path);
    auto& [opened, largest] = pictures_[pictureFile];
    if (opened && shown.width <= largest.width && shown.height <= largest.height) return opened;

    // A file under several names is kept once, and so is counted once.
    bool isNew = false;
    try {
        const auto found = openExisting(content_, pictureFile);
        // An entry already opened was counted then, and an identity seen under another name fails
        // to insert.
        isNew = !opened && counted_.insert(found->identity()).second;
        bytes_ += isNew ? found->size() : 0;
        // Past the byte limit the picture is left unopened, and the refusal follows below the
        // handler.
        if (bytes_ <= limits::allPictureBytes) opened = source_.open(*found, shown, timeLeft_);
    } catch (const stage::ContentError& error) {
        // With no time left, the failure is put down to the wait and not to the file.
        if (*timeLeft_ <= stage::PictureSource::Duration::zero()) {
            path.refuse("the movie's pictures take more than " + std::to_string(limits::pictureTime.count()) +
                        " s to read");
        }
        path.refuse(inQuotes(path.text(limits::pathBytes)) + ": " + error.what());
    }
    if (bytes_ > limits::allPictureBytes) {
        path.refuse("the movie's picture files have more than " +
                    std::to_string(limits::allPictureBytes >> 20) + " MiB in all");
    }
    largest = {std::max(largest.width, shown.width), std::max(largest.height, shown.height)};
    if (!isNew) return opened;
    pixels_ += opened->size().width * opened->size().height;
    if (pixels_ > limits::allPicturePixels) {
        path.refuse("the movie's pictures have more than " + std::to_string(limits::allPicturePixels) +
                    " pixels in all");
    }
    return opened;
}

std::unique_ptr<const stage::File> openExisting(const stage::Content& content, const std::string& path) {
    auto file = content.open(path);
    if (!file) throw stage::ContentError("the file is missing");
    return file;
}

}  // namespace movie
