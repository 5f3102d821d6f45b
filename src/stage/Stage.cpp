/*
 * Runs the one stage of the process: takes pointer input, moves the clock on and drops what has
 * ended. A turn in advanceTo runs due timers, then the sounds' end notices, then at most one tick.
 * Pointer calls, loading and code run by attempt go through guard, which nests; as the outermost
 * call returns, tidy ends movies whose root has left the scene and clears out removed nodes and
 * lapsed callbacks.
 */
#include "stage/Stage.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "stage/Trace.h"

namespace stage {
namespace {

Stage* runningStage = nullptr;

}  // namespace

std::string plainPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

void trace(std::string_view line) {
    // Names from a movie file may hold anything; a line must stay one line that reads as it is written.
    Stage::running().platform_.diagnostics << printable(line) + '\n' << std::flush;
}

Stage::Stage(Platform platform, Catalogue catalogue)
    : platform_(std::move(platform)),
      catalogue_(std::move(catalogue)),
      mixer_(platform_.content, platform_.audio),
      scene_(std::make_shared<Loader>()),
      pointer_(*scene_) {
    // The destructor doesn't run for an object whose constructor throws, so the stage already
    // running stays registered.
    if (runningStage) throw std::logic_error("a stage is running already");
    runningStage = this;
    // Stands for the player itself, which owns the scene and the narrations.
    scene_->movie_ = std::make_shared<Movie>(Movie{*this, "(player)", nullptr, scene_});
}

Stage::~Stage() {
    mixer_.stopAll();
    runningStage = nullptr;
}

Stage& Stage::running() {
    if (!runningStage) throw std::logic_error("no stage is running");
    return *runningStage;
}

bool Stage::start(const std::string& path) {
    bool started = false;
    guard(
        [&] { started = scene_->open(path, [&](Clip& root) { format_ = root.movie().definition->stage; }); });
    // A load that succeeded has set the format by now, so the first tick comes one period of that
    // movie's frame rate after the start.
    nextTick_ = now_ + framePeriod();
    return started;
}

void Stage::movePointer(Point to) {
    guard([&] { pointer_.move(to); });
}

void Stage::pressPointer(Point at) {
    guard([&] { pointer_.press(at); });
}

void Stage::releasePointer(Point at) {
    guard([&] { pointer_.release(at); });
}

void Stage::advanceTo(Time now) {
    now_ = std::max(now_, now);
    runTimers();
    mixer_.deliverEndNotices();
    if (now_ < nextTick_) return;
    nextTick_ += framePeriod();
    // With a period of 40 ms and a tick due at 100, a turn at 110 leaves the next at 140, keeping
    // the beat; a turn at 190 drops the missed ticks and waits until 230.
    if (nextTick_ <= now_) nextTick_ = now_ + framePeriod();
    tick();
}

Time Stage::nextTurn() const {
    return std::max(now_, timers_.empty() ? nextTick_ : std::min(nextTick_, timers_.begin()->first));
}

Time Stage::framePeriod() const {
    // Truncated to whole microseconds: 30 frames a second give 33333.
    return std::chrono::duration_cast<Time>(std::chrono::duration<double>(1 / format_.fps));
}

std::size_t Stage::waitingCallbacks() const {
    return timers_.size() + frameCallbacks_.size() + pointer_.screenMoveListeners().size();
}

Sound Stage::soundFile(const std::string& path) {
    // One whose path leads out of the tree is refused when it is played, as a movie's sound would be.
    std::string name;
    try {
        name = platform_.content.nameOf(path);
    } catch (const ContentError&) {
        name = plainPath(path);
    }
    return {mixer_, std::move(name), Audio::Kind::Narration, scene_->movie_};
}

bool Stage::attempt(const Movie& movie, const Action& action) { return attempt(movie.path, action); }

bool Stage::attempt(const std::string& path, const Action& action) {
    bool done = false;
    guard([&] {
        // Caught inside the guarded work, so that guard still counts its depth down and tidies
        // after a failed action.
        try {
            action();
            done = true;
        } catch (const ContentError& error) {
            trace("error: " + plainPath(path) + ": " + error.what());
        }
    });
    return done;
}

void Stage::guard(const Action& work) {
    ++depth_;
    work();
    if (--depth_ == 0) tidy();
}

void Stage::tidy() {
    for (const auto& movie : movies_) {
        const auto root = movie->root.lock();
        if (!root || !root->isWithin(*scene_)) end(*movie);
    }
    std::erase_if(movies_, [](const auto& movie) { return movie->ended; });
    removed_.clear();
    std::erase_if(timers_, [](const auto& timer) { return !timer.second->isLive(); });
    frameCallbacks_.dropLapsed();
    pointer_.screenMoveListeners().dropLapsed();
}

void Stage::end(Movie& movie) {
    // Marked before anything else, so that a second call does nothing and the mixer starts no more
    // sounds for the movie.
    if (std::exchange(movie.ended, true)) return;
    mixer_.stopAllOf(movie);
    const auto root = movie.root.lock();
    if (root && root->parent()) root->parent()->removeChild(*root);
}

void Stage::runTimers() {
    // Whatever these schedule waits for a later turn.
    std::vector<std::shared_ptr<Callback>> due;
    while (!timers_.empty() && timers_.begin()->first <= now_) {
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    }
    for (const auto& callback : due) callback->run();
}

void Stage::tick() {
    guard([&] {
        // Gathered first and held by shared pointers, so clips added or removed meanwhile don't
        // disturb the loops. Every clip steps before the first one arrives, so code run on arrival
        // finds the others already stepped.
        std::vector<std::shared_ptr<Clip>> playing;
        scene_->collectPlaying(playing);
        for (const auto& clip : playing) clip->step();
        for (const auto& clip : playing) Callback{clip, [&] { clip->arrive(); }}.run();
    });
    frameCallbacks_.run();
}

Subscription Stage::schedule(Time delay, Clip& owner, Action action) {
    const auto callback = std::make_shared<Callback>(Callback{owner.shared(), std::move(action)});
    // Timers for the same moment run in the order they were scheduled, as a multimap puts an equal
    // key after the others.
    timers_.emplace(now_ + delay, callback);
    return Subscription(callback);
}

}  // namespace stage
