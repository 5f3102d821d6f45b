#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "stage/Platform.h"

namespace movie {

/// A folder of movie files, pictures and sounds. Nothing outside it is ever opened.
class ContentTree final : public stage::Content {
public:
    ContentTree(std::filesystem::path root, stage::PictureSource& pictures);

    std::shared_ptr<const stage::MovieDef> movie(const std::string& path) override;
    /// A ".." in `path` cancels the name before it. The result has no links in it.
    std::optional<std::filesystem::path> locate(const std::string& path) const override;

private:
    std::filesystem::path root_;
    stage::PictureSource& pictures_;
};

}  // namespace movie
