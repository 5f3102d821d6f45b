#include "stage/Sound.h"

#include <algorithm>

#include "stage/Stage.h"

namespace stage {

struct Playback {
    Mixer& mixer;
    Audio::Voice voice;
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
    if (sound.owner_->ended || sound.file_.empty() || refused_.contains(sound.file_)) return {};
    std::optional<Audio::Voice> voice;
    const bool played = sound.owner_->stage.attempt(sound.file_, [&] {
        if (const auto file = content_.open(sound.file_)) voice = audio_.play(*file, sound.kind_);
    });
    if (!played) refused_.insert(sound.file_);
    if (!voice) return {};
    playing_.push_back(std::make_shared<Playback>(Playback{*this, *voice, sound.owner_, {}}));
    return Channel(playing_.back());
}

void Mixer::stopIf(const std::function<bool(const Playback&)>& chosen) {
    std::erase_if(playing_, [&](const auto& playback) {
        if (!chosen(*playback)) return false;
        audio_.stop(playback->voice);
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
    for (const Audio::Voice voice : audio_.takeFinished()) {
        const auto found =
            std::ranges::find_if(playing_, [&](const auto& play) { return play->voice == voice; });
        if (found == playing_.end()) continue;
        const auto playback = *found;
        playing_.erase(found);
        if (playback->onEnd) playback->owner->stage.attempt(*playback->owner, playback->onEnd);
    }
}

}  // namespace stage
