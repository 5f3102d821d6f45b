#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "desktop/Cache.h"
#include "desktop/Decoder.h"
#include "stage/Platform.h"

namespace desktop {

class PictureFile;

/// SVG and PNG files. Each is read once and shared by all movies and all of its names, for as long as there
/// is room.
class Pictures final : public stage::PictureSource {
public:
    /// `decoder` is the program that reads and draws them; see `Decoder`.
    Pictures(std::filesystem::path decoder, std::ostream& diagnostics)
        : decoder_(std::move(decoder), diagnostics) {}

    /// The message of a refusal says what is wrong, and leaves it to the caller to name the file.
    std::shared_ptr<const stage::Picture> open(const stage::File& file, stage::Size shown,
                                               const Budget& timeLeft) override;
    /// Whether the pictures opened from now on are drawn on trial as they are read, as they are at first.
    /// Those of a movie that is read before the window opens need not be: its first screen is drawn while
    /// the window opens, and that takes from the movie's time all the same.
    void tryAsRead(bool isTried) { isTried_ = isTried; }

private:
    /// The identity, size and version of a file, so that one that has been written since is read again.
    using Version = std::tuple<std::pair<std::uint64_t, std::uint64_t>, std::uintmax_t, std::int64_t>;

    Decoder decoder_;
    Cache<Version, PictureFile> cache_{4 * megabyte};
    bool isTried_ = true;
};

}  // namespace desktop
