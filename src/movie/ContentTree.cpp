#include "movie/ContentTree.h"

#include <algorithm>
#include <deque>
#include <fstream>

#include "movie/Assets.h"
#include "movie/Reader.h"
#include "movie/Value.h"

namespace movie {
namespace {

namespace fs = std::filesystem;

/// Where `path` leads from `place`, which has no links in it. None if the links go round in a circle.
/// Unlike `fs::weakly_canonical`, this also follows a link whose target is missing.
std::optional<fs::path> follow(fs::path place, const fs::path& path) {
    constexpr int mostLinks = 40;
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

std::string contentsOf(const fs::path& file) {
    requireOrdinaryFile(file);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (!error && size > limits::fileBytes) {
        throw stage::ContentError("the file is larger than " + std::to_string(limits::fileBytes) + " bytes");
    }
    std::string contents(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(contents.data(), std::ssize(contents))) {
        throw stage::ContentError("the file cannot be read");
    }
    return contents;
}

}  // namespace

ContentTree::ContentTree(fs::path root, stage::PictureSource& pictures)
    : root_(std::move(root)), pictures_(pictures) {
    root_ = follow({}, fs::absolute(root_)).value_or(root_);
}

std::shared_ptr<const stage::MovieDef> ContentTree::movie(const std::string& path) {
    const auto file = locate(path);
    if (!file) throw stage::ContentError("the path leaves the content root");

    Assets assets(*this, pictures_, fs::path(path).parent_path());
    return std::make_shared<const stage::MovieDef>(readMovie(*Value::parse(contentsOf(*file)), assets));
}

std::optional<fs::path> ContentTree::locate(const std::string& path) const {
    if (path.find('\0') != std::string::npos) return std::nullopt;
    const fs::path plain = fs::path(path).lexically_normal();
    if (plain.is_absolute() || isWithin(plain, "..")) return std::nullopt;

    auto file = follow(root_, plain);
    if (!file || !isWithin(*file, root_)) return std::nullopt;
    return file;
}

}  // namespace movie
