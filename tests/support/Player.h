#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stage/Stage.h"
#include "support/Fixture.h"

namespace tests {

using namespace std::chrono_literals;
using stage::Clip;

/// Audio that only keeps a record. A sound plays until it is stopped or the test finishes it.
class SoundLog final : public stage::Audio {
public:
    /// The name in the content tree of every file played so far, whether it exists or not.
    std::vector<std::string> asked;

    /// The file names, without ".mp3", of every sound started so far, and of those still playing.
    std::vector<std::string> started() const;
    std::vector<std::string> playing() const;
    /// Lets every play of that name come to its end; the notice arrives on the next turn.
    void finish(const std::string& name);

    std::optional<Voice> play(const stage::File& file, Kind kind) override;
    void stop(Voice voice) override;
    std::vector<Voice> takeFinished() override;

private:
    std::map<Voice, std::string> playing_;
    std::vector<Voice> finished_;
    Voice lastVoice_ = 0;
};

class Screen;

enum class PointerAction { Move, Press, Release };

/// The real stage on real movie files, with no display, and with a clock and dice that the test drives.
class Player {
public:
    SoundLog sounds;
    /// What every random number comes out as.
    double dice = 0;
    /// If set, hears of each pointer action before the stage does, and says where it lands.
    std::function<Point(PointerAction, Point)> onPointer;

    /// Starts "Index.json" of `contentRoot`; throws if that fails. Sounds go to `audio` if it is given, which
    /// then meets a missing file as missing, and to `sounds` otherwise.
    explicit Player(const std::filesystem::path& contentRoot, stage::Catalogue catalogue = {},
                    stage::Audio* audio = nullptr);
    ~Player();

    stage::Stage& stage() { return *stage_; }
    /// The start movie.
    Screen home();

    void point(PointerAction action, Point at);
    /// One turn of the loop with the clock standing still, so that pending loads complete.
    void settle();
    void tick(int frames = 1);
    void wait(std::chrono::milliseconds time);

    /// The sound files that were played and are missing, by name in the content tree.
    const std::vector<std::string>& missingSounds() const;
    /// The diagnostic lines so far, and those of them that are errors.
    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    /// Empties the records of lines and of sounds started.
    void forget();

private:
    struct Files;

    void runUntil(stage::Time end);

    std::ostringstream diagnostics_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<stage::Stage> stage_;
};

enum class Verdict { None, Cheer, Fail };
std::ostream& operator<<(std::ostream& out, Verdict verdict);

/// One movie as a child meets it. Every gesture goes through the stage's own hit testing, and throws if
/// the pointer cannot reach its target. A `path` names a child, or one further in: "panelHost/btn0".
class Screen {
public:
    Screen(Player& player, Clip& root) : player_(&player), root_(root.shared()) {}

    /// Throws once the movie is gone.
    Clip& root() const;
    bool isGone() const { return root_.expired(); }
    Clip& operator[](const std::string& path) const;
    /// Where the child's registration point lies on screen.
    Point positionOf(const std::string& path) const;
    /// A point, as near to the middle as can be, where a press reaches `clip`; none if it can't be reached.
    std::optional<Point> reach(const Clip& clip) const;

    // A click lets the loads that it started complete.
    void click(const std::string& path) const;
    void click(Point point) const;
    /// Lets go when what is dragged (the child, or the copy it gives) has its registration point on `to`.
    void drag(const std::string& path, const std::string& to) const;
    void drag(const std::string& path, Point to) const;
    void drag(const Clip& clip, Point to) const;
    void drag(Point from, Point to) const;

    // The parts of a gesture.
    void press(const std::string& path) const;
    void press(Point point) const;
    void moveTo(Point point) const;
    void release() const;

    /// Clicks `btnCheck`, and sits through the feedback movie that it brings, if any.
    Verdict check() const;
    void restart() const { click("btnRestart"); }

private:
    Point pointOn(const Clip& clip) const;

    Player* player_;
    std::weak_ptr<Clip> root_;
};

/// A player whose start movie is `movie`: the quickest way to a scene for a template or the stage itself.
struct Playground {
    TempContent content;
    Player player;
    Screen screen;

    explicit Playground(const std::string& movie, stage::Catalogue catalogue = {});
};

}  // namespace tests
