#pragma once

#include <filesystem>
#include <memory>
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
    /// `action` runs if the sound plays to its end, and never if it is stopped.
    void onEnd(Action action) const;

private:
    friend class Mixer;
    explicit Channel(const std::shared_ptr<Playback>& playback) : playback_(playback) {}

    std::weak_ptr<Playback> playback_;
};

/// A narration file, or a sound of a movie's library.
class Sound {
public:
    Sound(Mixer& mixer, std::filesystem::path file, Audio::Kind kind, std::shared_ptr<Movie> owner)
        : mixer_(&mixer), file_(std::move(file)), kind_(kind), owner_(std::move(owner)) {}

    /// Plays it once from its start, beside any earlier play.
    Channel play() const;

private:
    friend class Mixer;

    Mixer* mixer_;
    std::filesystem::path file_;
    Audio::Kind kind_;
    std::shared_ptr<Movie> owner_;  ///< Its plays end with this movie.
};

/// The stage's record of what is playing, and for which movie.
class Mixer {
public:
    explicit Mixer(Audio& audio) : audio_(audio) {}

    Channel play(const Sound& sound);
    void stopIf(const std::function<bool(const Playback&)>& chosen);
    void stopAllOf(const Movie& owner);
    void stopAll();
    void deliverEndNotices();

private:
    Audio& audio_;
    std::vector<std::shared_ptr<Playback>> playing_;
};

}  // namespace stage
