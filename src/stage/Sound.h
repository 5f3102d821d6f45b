#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "stage/Callback.h"
#include "stage/Platform.h"

namespace stage {

class Mixer;
struct Movie;
struct Playback;

/// One play of a sound. Once that is over, and before there is one, every operation does nothing.
class Channel {
public:
    Channel() = default;

    void stop() const;
    /// `action` runs if the sound plays to its end, and never if it is stopped. A sound that can't be heard
    /// (one that is missing or refused, or with no device to play it on) ends at the next turn.
    void onEnd(Action action) const;

private:
    friend class Mixer;
    explicit Channel(const std::shared_ptr<Playback>& playback) : playback_(playback) {}

    std::weak_ptr<Playback> playback_;
};

/// A narration file, or a sound of a movie's library.
class Sound {
public:
    /// `file` is its name in the content tree; empty for one that is never heard.
    Sound(Mixer& mixer, std::string file, Audio::Kind kind, std::shared_ptr<Movie> owner)
        : mixer_(&mixer), file_(std::move(file)), kind_(kind), owner_(std::move(owner)) {}

    /// Plays it once from its start, beside any earlier play.
    Channel play() const;

private:
    friend class Mixer;

    Mixer* mixer_;
    std::string file_;
    Audio::Kind kind_;
    std::shared_ptr<Movie> owner_;  ///< Its plays end with this movie.
};

/// The stage's record of what is playing, and for which movie. It opens each file as it is played: a missing
/// one is only silent, and any other that can't be played costs one error line, the first time. Either ends
/// at once.
class Mixer {
public:
    Mixer(const Content& content, Audio& audio) : content_(content), audio_(audio) {}

    Channel play(const Sound& sound);
    void stopIf(const std::function<bool(const Playback&)>& chosen);
    void stopAllOf(const Movie& owner);
    void stopAll();
    void deliverEndNotices();

private:
    const Content& content_;
    Audio& audio_;
    std::vector<std::shared_ptr<Playback>> playing_;
    std::set<std::string> refused_;
};

}  // namespace stage
