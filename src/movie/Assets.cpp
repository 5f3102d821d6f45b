#include "movie/Assets.h"

namespace movie {

const std::string& Assets::file(const Value& path) {
    const std::string& written = path.text(limits::pathBytes);
    if (const auto known = files_.find(written); known != files_.end()) return known->second;

    if (files_.size() == limits::paths) {
        path.refuse("the movie has more than " + std::to_string(limits::paths) + " different paths");
    }
    auto named = content_.nameOf((folder_ / written).string());
    if (!named) path.refuse(inQuotes(written) + " leaves the content root");
    return files_[written] = std::move(*named);
}

std::shared_ptr<const stage::Picture> Assets::picture(const Value& path) {
    const std::string& pictureFile = file(path);
    auto& opened = pictures_[pictureFile];
    if (opened) return opened;

    try {
        opened = source_.open(*openExisting(content_, pictureFile));
    } catch (const stage::ContentError& error) {
        path.refuse(inQuotes(path.text(limits::pathBytes)) + ": " + error.what());
    }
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
