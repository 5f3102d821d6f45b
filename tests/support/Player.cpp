/*
 * Runs a stage without a window, on a clock that moves only when a test says so. Player owns the
 * content, the sound log and the diagnostics, and passes pointer events and time to the stage.
 * Screen turns clip paths into screen points and sends its presses, moves and releases through
 * Player::point. Outcomes are read back from the log of sounds and from the diagnostics text,
 * which is also how a verdict is told.
 */
#include "support/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "desktop/Pictures.h"
#include "movie/ContentTree.h"
#include "support/Course.h"

namespace tests {
namespace {

// Bounds the wait in Screen::check, so that a movie that hangs fails the test instead of blocking
// it.
constexpr int longestFeedback = 120;  // frames

const std::filesystem::path& withStartMovie(const TempContent& content, const std::string& movie) {
    content.write("Index.json", movie);
    return content.root();
}

}  // namespace

// Lists what was asked for since the last forget(), including sounds that have since stopped or
// ended.
std::vector<std::string> SoundLog::started() const {
    std::vector<std::string> names;
    for (const auto& file : asked) names.push_back(std::filesystem::path(file).stem());
    return names;
}

std::vector<std::string> SoundLog::playing() const {
    std::vector<std::string> names;
    for (const auto& [voice, name] : playing_) names.push_back(name);
    return names;
}

// Ends each voice playing under `name` and queues it, so that the stage learns of it at its next
// takeFinished().
void SoundLog::finish(const std::string& name) {
    std::erase_if(playing_, [&](const auto& play) {
        if (play.second == name) finished_.push_back(play.first);
        return play.second == name;
    });
}

std::optional<stage::Audio::Voice> SoundLog::play(const stage::File& file, Kind /*kind*/) {
    asked.push_back(file.name());
    // Voices are numbered upwards and not reused, so two plays of one file stay apart.
    playing_[++lastVoice_] = std::filesystem::path(file.name()).stem();
    return lastVoice_;
}

// Unlike finish(), queues nothing: a stopped voice is not reported as ended.
void SoundLog::stop(Voice voice) { playing_.erase(voice); }

// Empties the queue as it hands it over, so each ending is reported once.
std::vector<stage::Audio::Voice> SoundLog::takeFinished() { return std::exchange(finished_, {}); }

/// An empty file in place of one that is missing.
class StandIn final : public stage::File {
public:
    explicit StandIn(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    std::uintmax_t size() const override { return 0; }
    std::int64_t version() const override { return 0; }
    std::string read(std::size_t /*mostBytes*/) const override { return {}; }

private:
    std::string name_;
};

/// The content tree, in which a sound that is missing is heard all the same, so that a test need not write
/// it. Only sounds are opened through here: the tree opens a movie's files itself.
struct Player::Files final : stage::Content {
    // Must stay before `tree`, which is built from it.
    desktop::Pictures pictures;
    movie::ContentTree tree;
    // Mutable because open() is const and still has to note what it did not find.
    mutable std::vector<std::string> missing;

    Files(const std::filesystem::path& root, std::ostream& diagnostics)
        : pictures(pictureDecoder(), diagnostics), tree(root, pictures) {}

    std::shared_ptr<const stage::MovieDef> movie(const std::string& path) override {
        return tree.movie(path);
    }
    std::string nameOf(const std::string& path) const override { return tree.nameOf(path); }
    std::unique_ptr<const stage::File> open(const std::string& path) const override {
        if (auto file = tree.open(path)) return file;
        missing.push_back(path);
        return std::make_unique<StandIn>(path);
    }
};

Player::Player(const std::filesystem::path& contentRoot, stage::Catalogue catalogue)
    : files_(std::make_unique<Files>(contentRoot, diagnostics_)),
      stage_(std::make_unique<stage::Stage>(
          stage::Platform{*files_, sounds, diagnostics_, [this] { return dice; }}, std::move(catalogue))) {
    if (!stage_->start("Index.json")) throw std::runtime_error(diagnostics_.str());
}

// Defined here, where Files is complete, as the unique_ptr that deletes it requires.
Player::~Player() = default;

Screen Player::home() { return {*this, static_cast<Clip&>(*stage_->scene().children().front())}; }

void Player::point(PointerAction action, Point at) {
    // A test's hook may shift the point before the stage sees it.
    if (onPointer) at = onPointer(action, at);
    switch (action) {
        case PointerAction::Move:
            return stage_->movePointer(at);
        case PointerAction::Press:
            return stage_->pressPointer(at);
        case PointerAction::Release:
            return stage_->releasePointer(at);
    }
}

// Runs what is due without moving the clock on. It repeats because a turn may make another one due
// at the same instant, and it advances at least once so that pending work is taken up.
void Player::settle() {
    do {
        stage_->advanceTo(stage_->now());
    } while (stage_->nextTurn() == stage_->now());
}

// Stops at each turn on the way, since one long jump would drop the ticks in between. The last
// step brings the clock to `end` even if nothing is due then.
void Player::runUntil(stage::Time end) {
    while (stage_->nextTurn() <= end) stage_->advanceTo(stage_->nextTurn());
    stage_->advanceTo(end);
}

void Player::tick(int frames) { runUntil(stage_->now() + frames * stage_->framePeriod()); }

void Player::wait(std::chrono::milliseconds time) { runUntil(stage_->now() + time); }

const std::vector<std::string>& Player::missingSounds() const { return files_->missing; }

std::vector<std::string> Player::lines() const {
    std::vector<std::string> all;
    std::istringstream text(diagnostics_.str());
    for (std::string line; std::getline(text, line);) all.push_back(line);
    return all;
}

std::vector<std::string> Player::errors() const {
    auto all = lines();
    std::erase_if(all, [](const std::string& line) { return !line.starts_with("error: "); });
    return all;
}

// Clears the diagnostics and the sounds asked for. Voices that are playing go on.
void Player::forget() {
    diagnostics_.str({});
    sounds.asked.clear();
}

std::ostream& operator<<(std::ostream& out, Verdict verdict) {
    return out << (verdict == Verdict::Cheer  ? "a cheer"
                   : verdict == Verdict::Fail ? "a fail"
                                              : "no verdict");
}

// The movie is held weakly, so a Screen may outlive it. The check turns a use after unloading into
// an exception instead of a null dereference.
Clip& Screen::root() const {
    if (isGone()) throw std::runtime_error("the movie is gone");
    return *root_.lock();
}

// Each part of the path names a child of the clip before it: "container/host" is `host` within
// `container`. An empty path gives the root.
Clip& Screen::operator[](const std::string& path) const {
    Clip* clip = &root();
    for (const auto& name : std::filesystem::path(path)) clip = &clip->child(name.string());
    return *clip;
}

Point Screen::positionOf(const std::string& path) const {
    return (*this)[path].screenMatrix().apply(Point{});
}

// Looks for a point where a press would land on `clip` or something inside it, which the middle
// may not offer if it is covered or has a hole. Gives nothing if the clip has no box or no sample
// reaches it.
std::optional<Point> Screen::reach(const Clip& clip) const {
    const auto box = clip.screenBox();
    if (!box) return std::nullopt;
    const stage::Stage& stage = player_->stage();
    const stage::Rect screen{0, 0, stage.format().size.width, stage.format().size.height};

    // Square rings of sample points, from the middle of the box outwards.
    constexpr int rings = 12;
    for (int ring = 0; ring < rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows take every column, the rows between just the two edges. Ring
            // 0 is a single point and takes the step of 1, since a step of 2 * 0 would never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                // The outermost ring lies 11/24 of the width and height from the centre, just
                // inside the box. In a box 240 wide, neighbouring columns are 10 apart.
                const Point point = box->centre() + Point{std::round(box->width * column / (2 * rings)),
                                                          std::round(box->height * row / (2 * rings))};
                const Clip* target = stage.pointer().targetAt(point);
                if (target && target->isWithin(clip) && screen.contains(point)) return point;
            }
        }
    }
    return std::nullopt;
}

Point Screen::pointOn(const Clip& clip) const {
    if (const auto point = reach(clip)) return *point;
    throw std::runtime_error("the pointer cannot reach \"" + clip.name + "\" of " + clip.movie().path);
}

void Screen::click(const std::string& path) const { click(pointOn((*this)[path])); }

void Screen::click(Point point) const {
    press(point);
    release();
    player_->settle();
}

void Screen::drag(const std::string& path, const std::string& to) const { drag(path, positionOf(to)); }

void Screen::drag(const std::string& path, Point to) const { drag((*this)[path], to); }

void Screen::drag(const Clip& clip, Point to) const { drag(pointOn(clip), to); }

// Aims so that the origin of the dragged clip, not the pointer, comes to `to`. A clip at (200,
// 200) gripped at (210, 220) and bound for (800, 200) needs the pointer at (810, 220). If the
// press started no drag, the pointer itself goes to `to`.
void Screen::drag(Point from, Point to) const {
    press(from);
    const Clip* dragged = player_->stage().pointer().dragged();
    moveTo(dragged ? to + (from - dragged->screenMatrix().apply(Point{})) : to);
    release();
}

void Screen::press(const std::string& path) const { press(pointOn((*this)[path])); }

void Screen::press(Point point) const { player_->point(PointerAction::Press, point); }

void Screen::moveTo(Point point) const { player_->point(PointerAction::Move, point); }

void Screen::release() const {
    player_->point(PointerAction::Release, player_->stage().pointer().position());
}

Verdict Screen::check() const {
    // Counted before the click, so that feedback from an earlier check is not taken for this
    // one's.
    const std::size_t known = player_->lines().size();
    // Clicks the button's own origin without searching for a reachable point, so a covered button
    // does not throw here.
    click(positionOf("btnCheck"));

    Verdict verdict = Verdict::None;
    const auto lines = player_->lines();
    for (std::size_t k = known; k < lines.size(); ++k) {
        if (lines[k].find("Swfs/dui") != std::string::npos) verdict = Verdict::Cheer;
        if (lines[k].find("Swfs/cuo") != std::string::npos) verdict = Verdict::Fail;
    }
    // After a verdict, ticks until the button takes the pointer again, so the caller can go on at
    // once. Without one there is nothing to wait for.
    for (int frame = 0; verdict != Verdict::None && !(*this)["btnCheck"].pointerEnabled; ++frame) {
        if (frame == longestFeedback) throw std::runtime_error("the feedback movie does not end");
        player_->tick();
    }
    return verdict;
}

// The start movie has to be on disk before Player's constructor runs, as that starts the stage
// from "Index.json". Writing it within the argument ensures this.
Playground::Playground(const std::string& movie, stage::Catalogue catalogue)
    : player(withStartMovie(content, movie), std::move(catalogue)), screen(player.home()) {}

}  // namespace tests
