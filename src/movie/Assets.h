#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "movie/Limits.h"
#include "movie/Value.h"
#include "stage/Platform.h"

namespace movie {

/// The files that one movie names. Each is looked up once, and counted against the movie's limits.
class Assets {
public:
    /// `folder` is the movie's own, from the content root. The pictures' waits come off `timeLeft`.
    Assets(const stage::Content& content, stage::PictureSource& source, std::filesystem::path folder,
           stage::PictureSource::Budget timeLeft)
        : content_(content), source_(source), folder_(std::move(folder)), timeLeft_(std::move(timeLeft)) {}

    /// The name in the content tree of the file that `path` leads to, which need not exist.
    const std::string& file(const Value& path);
    /// To be shown at the size `shown`, where a side of 0 is the picture's own.
    std::shared_ptr<const stage::Picture> picture(const Value& path, stage::Size shown);

private:
    const stage::Content& content_;
    stage::PictureSource& source_;
    std::filesystem::path folder_;
    std::map<std::string, std::string> files_;
    /// Each with the largest size at which the movie shows it.
    std::map<std::string, std::pair<std::shared_ptr<const stage::Picture>, stage::Size>> pictures_;
    /// The identities of the picture files counted against the limits.
    std::set<std::pair<std::uint64_t, std::uint64_t>> counted_;
    double pixels_ = 0;
    std::uintmax_t bytes_ = 0;
    stage::PictureSource::Budget timeLeft_;
};

/// As `Content::open`, and throws `ContentError` for a file that is missing, too.
std::unique_ptr<const stage::File> openExisting(const stage::Content& content, const std::string& path);

}  // namespace movie
