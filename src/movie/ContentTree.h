#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "stage/Platform.h"

namespace movie {

/// An open file, closed with it.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    /// Negative if nothing was opened.
    int number() const { return number_; }

private:
    int number_;
};

/// A folder of movie files, pictures and sounds. Nothing outside it is ever opened.
class ContentTree final : public stage::Content {
public:
    /// `root` may be a link. It is opened here, once; if it is missing, so is every file.
    ContentTree(std::filesystem::path root, stage::PictureSource& pictures);

    /// A movie's pictures have one time for all that they wait on until it is started, however often it
    /// is tried.
    std::shared_ptr<const stage::MovieDef> movie(const std::string& path) override;
    /// A ".." in `path` cancels the name before it.
    std::string nameOf(const std::string& path) const override;
    /// The file is opened from the root's own descriptor, through no link, so that a name swapped for a link
    /// after it was checked can't lead outside.
    std::unique_ptr<const stage::File> open(const std::string& path) const override;

private:
    /// Where `path` leads, with no links in it. Throws `ContentError` if that is outside the root, or can't
    /// be found because the links go round in a circle.
    std::filesystem::path locate(const std::string& path) const;

    std::filesystem::path root_;
    Descriptor rootFolder_;
    stage::PictureSource& pictures_;
    /// Of the movies that have been refused, by name.
    std::map<std::string, stage::PictureSource::Budget> timeLeft_;
};

}  // namespace movie
