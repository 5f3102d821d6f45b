#include "movie/Assets.h"

namespace movie {

namespace fs = std::filesystem;

const fs::path& Assets::file(const Value& path) {
    const std::string& written = path.text(limits::pathBytes);
    if (const auto known = files_.find(written); known != files_.end()) return known->second;

    if (files_.size() == limits::paths) {
        path.refuse("the movie has more than " + std::to_string(limits::paths) + " different paths");
    }
    auto located = content_.locate(folder_ / written);
    if (!located) path.refuse(inQuotes(written) + " leaves the content root");
    return files_[written] = std::move(*located);
}

std::shared_ptr<const stage::Picture> Assets::picture(const Value& path) {
    const fs::path& pictureFile = file(path);
    auto& opened = pictures_[pictureFile];
    if (opened) return opened;

    try {
        requireOrdinaryFile(pictureFile);
        opened = source_.open(pictureFile);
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

void requireOrdinaryFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) throw stage::ContentError("the file is missing");
    if (error) throw stage::ContentError("the file cannot be read");
    if (!fs::is_regular_file(status)) throw stage::ContentError("it is not an ordinary file");
}

}  // namespace movie
