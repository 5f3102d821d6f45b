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

    /// The name in the content tree of the file that `path` leads to, which need not exist.
    const std::string& file(const Value& path);
    std::shared_ptr<const stage::Picture> picture(const Value& path);

private:
    const stage::Content& content_;
    stage::PictureSource& source_;
    std::filesystem::path folder_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::shared_ptr<const stage::Picture>> pictures_;
    double pixels_ = 0;
};

/// As `Content::open`, and throws `ContentError` for a file that is missing, too.
std::unique_ptr<const stage::File> openExisting(const stage::Content& content, const std::string& path);

}  // namespace movie
