#include "desktop/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <ostream>
#include <thread>
#include <utility>

#include "desktop/Mp3.h"

namespace desktop {
namespace {

using stage::ContentError;

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int mostEffects = 64;
constexpr std::chrono::seconds longestEffect{120};
constexpr std::size_t bytesPerSecond = std::size_t{sampleRate} * 2 * sizeof(std::int16_t);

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

/// What to set aside for decoding it: its frames, and its samples with a fifth of a second to spare.
std::size_t bytesToDecode(const Mp3& mp3) {
    return mp3.frames.size() + static_cast<std::size_t>((mp3.length.count() + 0.2) * bytesPerSecond);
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
        chunk.reset(Mix_LoadWAV_RW(streamOf(mp3), SDL_TRUE));
        if (!chunk) throw undecodable();
    }
    std::size_t bytes() const { return chunk->alen; }
};

/// Decodes effects one after another on a thread of its own, so that the player goes on meanwhile.
class Speakers::Decoding {
public:
    struct Done {
        std::string name;
        std::shared_ptr<const Samples> samples;  ///< Null if it can't be decoded, for `fault`.
        std::string fault;
    };

    Decoding() : thread_([this] { run(); }) {}
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() {
        {
            const std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void add(std::string name, Mp3 mp3) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.emplace_back(std::move(name), std::move(mp3));
        }
        wake_.notify_one();
    }

    std::vector<Done> takeDone() {
        const std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return quitting_ || !waiting_.empty(); });
            if (quitting_) return;
            const auto [name, mp3] = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            Done done{.name = name};
            try {
                done.samples = std::make_shared<const Samples>(mp3);
            } catch (const ContentError& error) {
                done.fault = error.what();
            }
            lock.lock();
            done_.push_back(std::move(done));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, Mp3>> waiting_;
    std::vector<Done> done_;
    bool quitting_ = false;
    std::thread thread_;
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
        if (device_->isOpen) {
            decoding_ = std::make_unique<Decoding>();
        } else {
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
        if (effect->channel >= 0) Mix_HaltChannel(effect->channel);
        effects_.erase(effect);
        trim(mostSpareBytes, mostDecodedBytes);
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
    const std::string& name = file.name();
    if (undecodable_.contains(name)) return std::nullopt;
    Effect effect{.voice = lastVoice_ + 1, .name = name};
    if (const auto kept = decoded_.find(name); kept != decoded_.end()) {
        kept->second.lastUse = ++uses_;
        if (!start(effect, kept->second.samples)) return std::nullopt;
    } else if (!underway_.contains(name)) {
        Mp3 mp3 = readMp3(file);
        if (mp3.length > longestEffect) {
            throw ContentError("the library sound is longer than " + std::to_string(longestEffect.count()) +
                               " seconds");
        }
        const std::size_t bytes = bytesToDecode(mp3);
        trim(mostSpareBytes, mostDecodedBytes - std::min(bytes, mostDecodedBytes));
        if (decodedBytes() + bytes > mostDecodedBytes) {
            if (overBudget_.insert(name).second) {
                diagnostics_ << "error: " << name << ": the sounds that play with it would take more than "
                             << (mostDecodedBytes >> 20) << " MiB decoded, so it is not heard\n";
            }
            return std::nullopt;
        }
        underway_[name] = bytes;
        decoding_->add(name, std::move(mp3));
    }
    effects_.push_back(std::move(effect));
    return ++lastVoice_;
}

bool Speakers::start(Effect& effect, std::shared_ptr<const Samples> samples) {
    // The mixer's own choice could fall on a channel whose end has not been collected yet.
    int channel = 0;
    while (std::ranges::count(effects_, channel, &Effect::channel) != 0) ++channel;
    if (channel == mostEffects || Mix_PlayChannel(channel, samples->chunk.get(), 0) < 0) return false;
    effect.channel = channel;
    effect.samples = std::move(samples);
    return true;
}

void Speakers::collectDecoded() {
    if (!decoding_) return;
    for (Decoding::Done& done : decoding_->takeDone()) {
        underway_.erase(done.name);
        if (done.samples) {
            decoded_[done.name] = {done.samples, ++uses_};
        } else {
            diagnostics_ << "error: " << done.name << ": " << done.fault << '\n';
            undecodable_.insert(done.name);
        }
        std::vector<Voice> unheard;
        for (Effect& effect : effects_) {
            if (effect.name != done.name || effect.channel >= 0) continue;
            if (!done.samples || !start(effect, done.samples)) unheard.push_back(effect.voice);
        }
        for (const Voice voice : unheard) {
            std::erase_if(effects_, [&](const Effect& effect) { return effect.voice == voice; });
            finished_.push_back(voice);
        }
    }
}

void Speakers::collectFinished() {
    collectDecoded();
    if (narration_ && !Mix_PlayingMusic()) {
        finished_.push_back(narration_->voice);
        narration_.reset();
    }
    std::erase_if(effects_, [this](const Effect& effect) {
        if (effect.channel < 0 || Mix_Playing(effect.channel)) return false;
        finished_.push_back(effect.voice);
        return true;
    });
    trim(mostSpareBytes, mostDecodedBytes);
}

void Speakers::trim(std::size_t spare, std::size_t all) {
    std::vector<std::map<std::string, Kept>::iterator> spares;
    std::size_t spareBytes = 0;
    for (auto kept = decoded_.begin(); kept != decoded_.end(); ++kept) {
        if (kept->second.samples.use_count() > 1) continue;
        spares.push_back(kept);
        spareBytes += kept->second.samples->bytes();
    }
    std::ranges::sort(spares, {}, [](auto kept) { return kept->second.lastUse; });
    std::size_t allBytes = decodedBytes();
    for (const auto oldest : spares) {
        if (spareBytes <= spare && allBytes <= all) break;
        const std::size_t bytes = oldest->second.samples->bytes();
        spareBytes -= bytes;
        allBytes -= bytes;
        decoded_.erase(oldest);
    }
}

std::size_t Speakers::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, kept] : decoded_) bytes += kept.samples->bytes();
    for (const auto& [name, setAside] : underway_) bytes += setAside;
    return bytes;
}

}  // namespace desktop
