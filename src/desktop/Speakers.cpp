#include "desktop/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

#include "desktop/Mp3.h"

namespace desktop {
namespace {

using stage::ContentError;

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int mostEffects = 64;
constexpr std::chrono::seconds longestEffect{120};

/// While it lives, what C libraries print to `stderr` is dropped: every device that they try, and every bad
/// frame that they meet. `std::cerr` keeps the stream that it started with.
class Hush {
public:
    Hush() {
        static FILE* const nowhere = std::fopen("/dev/null", "w");
        if (nowhere) stderr = nowhere;
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() { stderr = saved_; }

private:
    FILE* saved_ = stderr;
};

SDL_RWops* streamOf(const Mp3& mp3) {
    return SDL_RWFromConstMem(mp3.frames.data(), static_cast<int>(mp3.frames.size()));
}

ContentError undecodable() {
    return ContentError(std::string("the sound cannot be decoded: ") + Mix_GetError());
}

}  // namespace

struct Speakers::Device {
    Hush hush;
    bool isOpen = false;

    Device() {
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) == 0;
        if (isOpen) Mix_AllocateChannels(mostEffects);
    }
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

/// A whole sound, decoded.
struct Speakers::Samples {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};

    explicit Samples(const Mp3& mp3) {
        if (mp3.length > longestEffect) {
            throw ContentError("the library sound is longer than " + std::to_string(longestEffect.count()) +
                               " seconds");
        }
        chunk.reset(Mix_LoadWAV_RW(streamOf(mp3), SDL_TRUE));
        if (!chunk) throw undecodable();
    }
    std::size_t bytes() const { return chunk->alen; }
};

/// Decoded by the audio thread as it plays. Destroying it stops it.
struct Speakers::Narration {
    Voice voice;
    Mp3 mp3;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{
        Mix_LoadMUSType_RW(streamOf(mp3), MUS_MP3, SDL_TRUE), Mix_FreeMusic};

    Narration(Voice voice, Mp3 mp3) : voice(voice), mp3(std::move(mp3)) {}
};

Speakers::Speakers(std::ostream& diagnostics) : diagnostics_(diagnostics) {}

Speakers::~Speakers() = default;

bool Speakers::switchOn() {
    if (!device_) {
        device_ = std::make_unique<Device>();
        if (!device_->isOpen) {
            diagnostics_ << "No audio device, so playing on without sound: " << SDL_GetError() << '\n';
        }
    }
    return device_->isOpen;
}

std::optional<Speakers::Voice> Speakers::play(const stage::File& file, Kind kind) {
    if (!switchOn()) return std::nullopt;
    // A sound that has ended must be known as such before another takes its place.
    collectFinished();
    return kind == Kind::Narration ? playNarration(file) : playEffect(file);
}

void Speakers::stop(Voice voice) {
    if (narration_ && narration_->voice == voice) narration_.reset();
    if (const auto effect = std::ranges::find(effects_, voice, &Effect::voice); effect != effects_.end()) {
        Mix_HaltChannel(effect->channel);
        effects_.erase(effect);
    }
    std::erase(finished_, voice);
}

std::vector<Speakers::Voice> Speakers::takeFinished() {
    collectFinished();
    return std::exchange(finished_, {});
}

Speakers::Voice Speakers::playNarration(const stage::File& file) {
    narration_.reset();
    auto narration = std::make_unique<Narration>(++lastVoice_, readMp3(file));
    if (!narration->music || Mix_PlayMusic(narration->music.get(), 0) != 0) throw undecodable();
    narration_ = std::move(narration);
    return narration_->voice;
}

std::optional<Speakers::Voice> Speakers::playEffect(const stage::File& file) {
    auto samples = decoded_.get(file.name(), [&] { return std::make_shared<Samples>(readMp3(file)); });
    decoded_.trim();

    // The mixer's own choice could fall on a channel whose end has not been collected yet.
    int channel = 0;
    while (std::ranges::count(effects_, channel, &Effect::channel) != 0) ++channel;
    if (channel == mostEffects) return std::nullopt;
    if (Mix_PlayChannel(channel, samples->chunk.get(), 0) < 0) throw undecodable();
    effects_.push_back({.voice = ++lastVoice_, .channel = channel, .samples = std::move(samples)});
    return lastVoice_;
}

void Speakers::collectFinished() {
    if (narration_ && !Mix_PlayingMusic()) {
        finished_.push_back(narration_->voice);
        narration_.reset();
    }
    std::erase_if(effects_, [this](const Effect& effect) {
        if (Mix_Playing(effect.channel)) return false;
        finished_.push_back(effect.voice);
        return true;
    });
}

}  // namespace desktop
