#include "movie/ContentTree.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <string>

#include "movie/Assets.h"
#include "movie/Reader.h"
#include "movie/Value.h"

namespace movie {
namespace {

namespace fs = std::filesystem;
using stage::ContentError;

/// As many as the system itself follows on one path.
constexpr int mostLinks = 40;

/// Where `path` leads from `place`, which has no links in it. None if the links go round in a circle, or
/// there are more of them than `mostLinks`. Unlike `fs::weakly_canonical`, this also follows a link whose
/// target is missing.
std::optional<fs::path> follow(fs::path place, const fs::path& path) {
    int links = 0;
    std::deque<fs::path> steps(path.begin(), path.end());
    while (!steps.empty()) {
        const fs::path step = std::move(steps.front());
        steps.pop_front();
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            place = place.parent_path();
            continue;
        }
        std::error_code notALink;
        const fs::path target = fs::read_symlink(place / step, notALink);
        if (notALink) {
            place /= step;
        } else {
            if (++links > mostLinks) return std::nullopt;
            steps.insert(steps.begin(), target.begin(), target.end());
        }
    }
    return place;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

std::string amountOf(std::size_t bytes) {
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    return bytes % mebibyte == 0 ? std::to_string(bytes / mebibyte) + " MiB"
                                 : std::to_string(bytes) + " bytes";
}

/// Opens `path` below `folder` in one step that meets no link and no "..". A pipe or a device doesn't keep it
/// waiting.
Descriptor openBeneath(const Descriptor& folder, const fs::path& path) {
    open_how how{};
    how.flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    return Descriptor(
        static_cast<int>(syscall(SYS_openat2, folder.number(), path.c_str(), &how, sizeof how)));
}

class OpenedFile final : public stage::File {
public:
    OpenedFile(std::string name, Descriptor descriptor)
        : name_(std::move(name)), descriptor_(std::move(descriptor)) {
        if (fstat(descriptor_.number(), &status_) != 0) throw ContentError("the file cannot be read");
        if (!S_ISREG(status_.st_mode)) throw ContentError("it is not an ordinary file");
    }

    const std::string& name() const override { return name_; }
    std::uintmax_t size() const override { return static_cast<std::uintmax_t>(status_.st_size); }
    std::pair<std::uint64_t, std::uint64_t> identity() const override {
        return {status_.st_dev, status_.st_ino};
    }
    /// The time of the last change, which the system sets, unlike that of the last write.
    std::int64_t version() const override {
        constexpr std::int64_t nanoseconds = 1'000'000'000;
        return std::int64_t{status_.st_ctim.tv_sec} * nanoseconds + status_.st_ctim.tv_nsec;
    }

    std::string read(std::size_t mostBytes) const override {
        if (size() > mostBytes) throw ContentError("the file is larger than " + amountOf(mostBytes));
        std::string bytes(size(), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t got =
                pread(descriptor_.number(), &bytes[done], bytes.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) continue;
            // Nothing more, before the end that it had when opened: it has been cut short since.
            if (got <= 0) throw ContentError("the file cannot be read");
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

private:
    std::string name_;
    Descriptor descriptor_;
    struct stat status_ {};
};

}  // namespace

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

ContentTree::ContentTree(fs::path root, stage::PictureSource& pictures)
    : root_(std::move(root)), pictures_(pictures) {
    root_ = follow({}, fs::absolute(root_)).value_or(root_);
    rootFolder_ = Descriptor(::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

std::shared_ptr<const stage::MovieDef> ContentTree::movie(const std::string& path) {
    const auto file = openExisting(*this, path);
    auto& timeLeft = timeLeft_[file->name()];
    if (!timeLeft) timeLeft = std::make_shared<stage::PictureSource::Duration>(limits::pictureTime);
    Assets assets(*this, pictures_, fs::path(path).parent_path(), timeLeft);
    auto movie = std::make_shared<const stage::MovieDef>(
        readMovie(*Value::parse(file->read(limits::fileBytes)), assets));
    timeLeft_.erase(file->name());
    return movie;
}

std::string ContentTree::nameOf(const std::string& path) const {
    locate(path);
    return stage::plainPath(path);
}

std::unique_ptr<const stage::File> ContentTree::open(const std::string& path) const {
    const fs::path file = locate(path);
    if (rootFolder_.number() < 0) return nullptr;

    Descriptor opened = openBeneath(rootFolder_, file.lexically_relative(root_));
    if (opened.number() >= 0) return std::make_unique<OpenedFile>(stage::plainPath(path), std::move(opened));
    if (errno == ENOENT || errno == ENOTDIR) return nullptr;
    // Also a link that has taken the place of a name since it was checked.
    throw ContentError("the file cannot be read");
}

fs::path ContentTree::locate(const std::string& path) const {
    const auto leaves = [] { return ContentError("the path leaves the content root"); };
    if (path.find('\0') != std::string::npos) throw leaves();
    const fs::path plain = fs::path(path).lexically_normal();
    if (plain.is_absolute() || isWithin(plain, "..")) throw leaves();

    auto file = follow(root_, plain);
    if (!file)
        throw ContentError("the path's links go round in a circle, or number more than " +
                           std::to_string(mostLinks));
    if (!isWithin(*file, root_)) throw leaves();
    return *file;
}

}  // namespace movie
