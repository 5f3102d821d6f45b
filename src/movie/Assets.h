#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "movie/Value.h"
#include "stage/Platform.h"

namespace movie {

/// The files that one movie names. Each is looked up once, and counted against the movie's limits.
class Assets {
public:
    /// `folder` is the movie's own, from the content root.
    Assets(const stage::Content& content, stage::PictureSource& source, std::filesystem::path folder)
        : content_(content), source_(source), folder_(std::move(folder)) {}

    /// The file that `path` names, which need not exist.
    const std::filesystem::path& file(const Value& path);
    std::shared_ptr<const stage::Picture> picture(const Value& path);

private:
    const stage::Content& content_;
    stage::PictureSource& source_;
    std::filesystem::path folder_;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::filesystem::path, std::shared_ptr<const stage::Picture>> pictures_;
    double pixels_ = 0;
};

/// Throws `ContentError` unless `file` is safe to open: a pipe or a device could keep the player waiting.
void requireOrdinaryFile(const std::filesystem::path& file);

}  // namespace movie
