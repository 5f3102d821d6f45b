#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Catalogue.h"
#include "stage/Clip.h"
#include "stage/Loader.h"
#include "stage/Movie.h"
#include "stage/Platform.h"
#include "stage/PointerInput.h"

namespace stage {

/// Time since the stage was made.
using Time = std::chrono::microseconds;

/// One run of a content tree: the scene, its clock, its pointer and its sounds. There is one at a time.
class Stage {
public:
    Stage(Platform platform, Catalogue catalogue);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& running();

    // What the loop calls. Pointer positions are stage coordinates.

    /// Loads the start movie at once. False, after an error line, if that fails.
    bool start(const std::string& path);
    void movePointer(Point to);
    void pressPointer(Point at);
    void releasePointer(Point at);
    /// One turn of the loop: completes loads, delivers end notices and due timers, and ticks if that is due.
    /// Ticks that were missed are dropped.
    void advanceTo(Time now);
    /// When the next turn is due; never before `now()`.
    Time nextTurn() const;
    Time now() const { return now_; }
    Time framePeriod() const;

    const StageDef& format() const { return format_; }
    /// Holds the start movie's root as its only child.
    const Clip& scene() const { return *scene_; }
    const PointerInput& pointer() const { return pointer_; }
    bool wantsFullScreen() const { return wantsFullScreen_; }
    bool wantsExit() const { return wantsExit_; }
    /// How many timers, per-frame callbacks, screen-wide listeners and loads are waiting to run.
    std::size_t waitingCallbacks() const;

    // What the movies' code calls.

    void enterFullScreen() { wantsFullScreen_ = true; }
    void exit() { wantsExit_ = true; }
    double random() const { return platform_.random(); }
    /// A narration, by its path from the content root.
    Sound soundFile(const std::string& path);
    void stopAllSounds() { mixer_.stopAll(); }
    /// Keeps `object` alive to the end of the run.
    void keep(std::shared_ptr<void> object) { kept_.push_back(std::move(object)); }

    /// Runs code of `movie`. A `ContentError` ends it with an error line, and the result is false.
    bool attempt(const Movie& movie, const Action& action);

private:
    friend class Clip;
    friend class Loader;
    friend class Mixer;
    friend void trace(std::string_view line);

    bool attempt(const std::string& path, const Action& action);
    /// Holds back all destruction until `work` and every call around it have returned.
    void guard(const Action& work);
    void tidy();
    void end(Movie& movie);
    void runTimers();
    void tick();
    Subscription schedule(Time delay, Clip& owner, Action action);

    Platform platform_;
    Catalogue catalogue_;
    StageDef format_;
    Mixer mixer_;
    std::shared_ptr<Loader> scene_;
    PointerInput pointer_;

    std::vector<std::shared_ptr<Movie>> movies_;
    std::vector<std::shared_ptr<Node>> removed_;
    std::vector<std::shared_ptr<void>> kept_;
    std::multimap<Time, std::shared_ptr<Callback>> timers_;
    CallbackList frameCallbacks_;

    Time now_{};
    Time nextTick_{};
    int depth_ = 0;
    bool wantsFullScreen_ = false;
    bool wantsExit_ = false;
};

}  // namespace stage
