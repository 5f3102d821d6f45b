#include "stage/Sound.h"

#include <algorithm>

#include "stage/Stage.h"

namespace stage {

struct Playback {
    Mixer& mixer;
    /// None for a sound that can't be heard, which ends at the next turn.
    std::optional<Audio::Voice> voice;
    std::shared_ptr<Movie> owner;
    Action onEnd;
};

void Channel::stop() const {
    if (const auto playback = playback_.lock()) {
        playback->mixer.stopIf([&](const Playback& other) { return &other == playback.get(); });
    }
}

void Channel::onEnd(Action action) const {
    if (const auto playback = playback_.lock()) playback->onEnd = std::move(action);
}

Channel Sound::play() const { return mixer_->play(*this); }

Channel Mixer::play(const Sound& sound) {
    if (sound.owner_->ended) return {};
    std::optional<Audio::Voice> voice;
    if (!sound.file_.empty() && !refused_.contains(sound.file_)) {
        const bool played = sound.owner_->stage.attempt(sound.file_, [&] {
            if (const auto file = content_.open(sound.file_)) voice = audio_.play(*file, sound.kind_);
        });
        if (!played) refused_.insert(sound.file_);
    }
    // One that can't be heard (missing, refused, or with nothing to hear it on) is over at once, so that
    // whatever waits for its end goes on.
    playing_.push_back(std::make_shared<Playback>(Playback{*this, voice, sound.owner_, {}}));
    return Channel(playing_.back());
}

void Mixer::stopIf(const std::function<bool(const Playback&)>& chosen) {
    std::erase_if(playing_, [&](const auto& playback) {
        if (!chosen(*playback)) return false;
        if (playback->voice) audio_.stop(*playback->voice);
        return true;
    });
}

void Mixer::stopAllOf(const Movie& owner) {
    stopIf([&](const Playback& playback) { return playback.owner.get() == &owner; });
}

void Mixer::stopAll() {
    stopIf([](const Playback&) { return true; });
}

void Mixer::deliverEndNotices() {
    std::vector<std::shared_ptr<Playback>> ended;
    for (const auto& playback : playing_) {
        if (!playback->voice) ended.push_back(playback);
    }
    for (const Audio::Voice voice : audio_.takeFinished()) {
        const auto found =
            std::ranges::find_if(playing_, [&](const auto& play) { return play->voice == voice; });
        if (found != playing_.end()) ended.push_back(*found);
    }
    // What these actions start ends at the next turn at the soonest, so that a sound that can't be heard and
    // plays itself again at its end can't hold up this one.
    for (const auto& playback : ended) {
        // The action of one before may have stopped it.
        if (std::erase(playing_, playback) == 0) continue;
        if (playback->onEnd) playback->owner->stage.attempt(*playback->owner, playback->onEnd);
    }
}

}  // namespace stage
