#pragma once

#include <filesystem>
#include <memory>
#include <tuple>

#include "desktop/Cache.h"
#include "desktop/Decoder.h"
#include "stage/Platform.h"

namespace desktop {

class PictureFile;

/// SVG and PNG files. Each is read once and shared by all movies, for as long as there is room.
class Pictures final : public stage::PictureSource {
public:
    /// `decoder` is the program that reads and draws them; see `Decoder`.
    Pictures(std::filesystem::path decoder, std::ostream& diagnostics)
        : decoder_(std::move(decoder), diagnostics) {}

    /// The message of a refusal says what is wrong, and leaves it to the caller to name the file.
    std::shared_ptr<const stage::Picture> open(const std::filesystem::path& file) override;

private:
    /// The path, size and time of a file.
    using Version = std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>;

    Decoder decoder_;
    Cache<Version, PictureFile> cache_{4 * megabyte};
};

}  // namespace desktop
