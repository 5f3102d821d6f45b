#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stage/Definition.h"

// All that the stage needs of the world. `movie` and `desktop` implement it; tests stand in for parts.
namespace stage {

/// How the content names the file at `path`, a path within it: without "." or "..", and with "/" between its
/// parts. A diagnostic line names a file so.
std::string plainPath(const std::string& path);

/// Something is wrong with the content. The message is one line; whoever reports it puts the path in front.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Picture {
public:
    virtual ~Picture() = default;

    /// The file's own size.
    virtual Size size() const = 0;
    /// Whether the picture is not transparent at `unit`, where (0, 0) is top left and (1, 1) bottom right.
    virtual bool isDrawnAt(Point unit) const = 0;
};

/// An ordinary file of the content tree, opened. It reads what was opened, whatever has become of its name
/// since.
class File {
public:
    virtual ~File() = default;

    /// Its path from the content root, by which error lines name it.
    virtual const std::string& name() const = 0;
    virtual std::uintmax_t size() const = 0;
    /// Which file it is, whatever name it was opened by: the same for each of its hard links.
    virtual std::pair<std::uint64_t, std::uint64_t> identity() const = 0;
    /// Changes whenever the file is written, and can't be set back by whoever writes it.
    virtual std::int64_t version() const = 0;
    /// All of it. Throws `ContentError` if it has more than `mostBytes` or can't be read.
    virtual std::string read(std::size_t mostBytes) const = 0;
};

class PictureSource {
public:
    /// What reading pictures may take.
    using Duration = std::chrono::steady_clock::duration;
    /// What is left of a movie's time for its pictures. Those that it opens keep it, since their first
    /// drawings on screen take from it too.
    using Budget = std::shared_ptr<Duration>;

    virtual ~PictureSource() = default;

    /// Reads a picture, to be shown at the size `shown` (0 for its own), and takes the time that reading and
    /// trying it at that size took off `timeLeft`. Throws `ContentError` for a file that is unreadable or too
    /// large, pulls in other files, or can't be read or drawn in time.
    virtual std::shared_ptr<const Picture> open(const File& file, Size shown, const Budget& timeLeft) = 0;
};

/// The content tree. Paths are relative to its root and may hold "..". Nothing outside it is ever opened.
class Content {
public:
    virtual ~Content() = default;

    /// Throws `ContentError` for a movie that is refused.
    virtual std::shared_ptr<const MovieDef> movie(const std::string& path) = 0;
    /// The name of the file that `path` leads to, which need not exist. Throws `ContentError`, saying why, if
    /// the path leaves the tree or can't be followed.
    virtual std::string nameOf(const std::string& path) const = 0;
    /// None if there is no such file. Throws `ContentError` if the path leaves the tree or can't be followed,
    /// or the file is not an ordinary one.
    virtual std::unique_ptr<const File> open(const std::string& path) const = 0;
};

class Audio {
public:
    /// Names one play of a sound, and is never used again.
    using Voice = std::uint64_t;

    enum class Kind {
        Narration,  ///< Streamed from its file; one at a time.
        Effect,     ///< Decoded once; any number at a time.
    };

    virtual ~Audio() = default;

    /// Throws `ContentError` for a file that can't be played. None if nothing can be heard, as when there is
    /// no device.
    virtual std::optional<Voice> play(const File& file, Kind kind) = 0;
    virtual void stop(Voice voice) = 0;
    /// The voices that have played to their end since the last call.
    virtual std::vector<Voice> takeFinished() = 0;
};

struct Platform {
    Content& content;
    Audio& audio;
    std::ostream& diagnostics;
    std::function<double()> random;  ///< Uniform in [0, 1).
};

}  // namespace stage
