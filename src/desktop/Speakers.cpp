#include "desktop/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <new>
#include <ostream>
#include <span>
#include <thread>
#include <utility>

#include "desktop/Mp3.h"

namespace desktop {
namespace {

using stage::ContentError;

constexpr int samplesPerBuffer = 1024;
constexpr int mostEffects = 64;
constexpr std::chrono::seconds longestEffect{120};
/// What a sound may decode to beyond the length of its frames.
constexpr std::chrono::duration<double> spareLength{0.2};

/// While it lives, what C libraries print to `stderr` is dropped: every device that they try. `std::cerr`
/// keeps the stream that it started with.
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

/// The most that its samples may take: those of its frames' length, and a little to spare, in whole samples.
std::size_t mostSampleBytes(const Mp3& mp3) {
    constexpr std::size_t sampleBytes = Mp3Decoder::channels * sizeof(std::int16_t);
    return static_cast<std::size_t>((mp3.length + spareLength).count() * Mp3Decoder::bytesPerSecond) /
           sampleBytes * sampleBytes;
}

/// What to set aside for decoding it: its frames, and its samples.
std::size_t bytesToDecode(const Mp3& mp3) { return mp3.frames.size() + mostSampleBytes(mp3); }

/// For a sound that would go on past its frames' length, as one whose frames hide others does.
ContentError longerThanItsFrames(const Mp3& mp3) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", mp3.length.count());
    return ContentError(std::string("the sound decodes to more than the ") + seconds +
                        " seconds that its frames hold");
}

/// Why a sound that was being decoded can't be heard, said in a `catch` block. Only these two are expected.
std::string faultOfDecoding() {
    try {
        throw;
    } catch (const ContentError& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return "there is not enough memory to decode the sound";
    }
}

/// Memory straight from the system, which goes back to it whole: samples leave no holes in the heap of the
/// thread that decoded them. A page takes room only once it is written.
class Pages {
public:
    explicit Pages(std::size_t bytes) : mapped_(roundedUp(bytes)) {
        void* const data = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<std::uint8_t*>(data);
    }
    Pages(Pages&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), mapped_(std::exchange(other.mapped_, 0)) {}
    Pages& operator=(Pages&&) = delete;
    ~Pages() {
        if (data_) munmap(data_, mapped_);
    }

    std::uint8_t* data() const { return data_; }
    /// Gives back all but the first `bytes`.
    void shrink(std::size_t bytes) {
        const std::size_t kept = roundedUp(bytes);
        if (kept < mapped_ && munmap(data_ + kept, mapped_ - kept) == 0) mapped_ = kept;
    }

private:
    static std::size_t roundedUp(std::size_t bytes) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        return std::max((bytes + page - 1) / page, std::size_t{1}) * page;
    }

    std::uint8_t* data_ = nullptr;
    std::size_t mapped_;
};

}  // namespace

struct Speakers::Device {
    Hush hush;
    bool isOpen = false;

    Device() {
        // The mixer takes samples only as the decoder gives them; the device's own format is SDL's to
        // convert to, which it sets up here.
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(Mp3Decoder::hertz, AUDIO_S16SYS, Mp3Decoder::channels, samplesPerBuffer,
                                     nullptr, 0) == 0;
        if (isOpen) Mix_AllocateChannels(mostEffects);
        // Before the decoding thread and the audio thread start to convert sounds.
        Mp3Decoder::prepare();
    }
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

/// A whole sound, decoded.
struct Speakers::Samples {
    Pages pages;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};

    Samples(Pages decoded, std::size_t bytes) : pages(std::move(decoded)) {
        pages.shrink(bytes);
        // The chunk only points at the samples, which are freed after it.
        chunk.reset(Mix_QuickLoad_RAW(pages.data(), static_cast<Uint32>(bytes)));
        if (!chunk) throw std::bad_alloc();
    }
    std::size_t bytes() const { return chunk->alen; }
};

/// Decodes effects on a thread of its own, so that the player goes on meanwhile, and outside the mixer, so
/// that nothing that plays waits for it.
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
        auto job = std::make_unique<Job>(std::move(name), std::move(mp3));
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    std::vector<Done> takeDone() {
        const std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    struct Job {
        std::string name;
        Mp3 mp3;
        std::size_t mostBytes = mostSampleBytes(mp3);
        std::unique_ptr<Mp3Decoder> decoder;  ///< With `samples`, made when it is first decoded.
        std::optional<Pages> samples;
        std::size_t decodedBytes = 0;

        Job(std::string name, Mp3 mp3) : name(std::move(name)), mp3(std::move(mp3)) {}
        std::size_t bytesLeft() const { return mostBytes - decodedBytes; }

        /// Decodes some more of it, and gives its samples once it is done.
        std::shared_ptr<const Samples> advance() {
            constexpr std::size_t sliceBytes = 256 << 10;
            if (!decoder) {
                decoder = std::make_unique<Mp3Decoder>(mp3.frames);
                samples.emplace(mostBytes);
            }
            decodedBytes +=
                decoder->read({samples->data() + decodedBytes, std::min(bytesLeft(), sliceBytes)});
            if (!decoder->isAtEnd()) {
                if (bytesLeft() > 0) return nullptr;
                std::array<std::uint8_t, 4096> more;
                if (decoder->read(more) > 0) throw longerThanItsFrames(mp3);
            }
            return std::make_shared<const Samples>(std::move(*samples), decodedBytes);
        }
    };

    void run() {
        // What SDL keeps for this thread, such as its last error, which it frees by itself only for threads
        // that it started.
        struct SdlThread {
            SdlThread() = default;
            SdlThread(const SdlThread&) = delete;
            SdlThread& operator=(const SdlThread&) = delete;
            ~SdlThread() { SDL_TLSCleanup(); }
        } const sdlThread;
        std::vector<std::unique_ptr<Job>> jobs;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return quitting_ || !waiting_.empty() || !jobs.empty(); });
            if (quitting_) return;
            std::ranges::move(waiting_, std::back_inserter(jobs));
            waiting_.clear();
            lock.unlock();
            // A slice at a time of the one with the least left, so that a short sound never waits for a long
            // one.
            const auto job = std::ranges::min_element(jobs, {}, &Job::bytesLeft);
            std::optional<Done> done;
            try {
                if (auto samples = (*job)->advance()) done = Done{.name = (*job)->name, .samples = samples};
            } catch (...) {
                done = Done{.name = (*job)->name, .fault = faultOfDecoding()};
            }
            if (done) {
                jobs.erase(job);
                // What the decoders had goes back to the system rather than staying with this thread.
                if (jobs.empty()) malloc_trim(0);
            }
            lock.lock();
            if (done) done_.push_back(std::move(*done));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::unique_ptr<Job>> waiting_;
    std::vector<Done> done_;
    bool quitting_ = false;
    std::thread thread_;
};

/// Decoded by the audio thread as it plays, a little at each turn, into the mixer's stream before the effects
/// are mixed in. Destroying it stops it.
struct Speakers::Narration {
    Voice voice;
    std::string name;
    Mp3 mp3;
    Mp3Decoder decoder{mp3.frames};
    std::size_t bytesLeft = mostSampleBytes(mp3);
    std::string fault;  ///< Written before `hasEnded`.
    std::atomic<bool> hasEnded = false;

    Narration(Voice voice, std::string name, Mp3 mp3)
        : voice(voice), name(std::move(name)), mp3(std::move(mp3)) {
        Mix_HookMusic(&mix, this);
    }
    Narration(const Narration&) = delete;
    Narration& operator=(const Narration&) = delete;
    ~Narration() { Mix_HookMusic(nullptr, nullptr); }

    static void mix(void* narration, Uint8* stream, int length) {
        static_cast<Narration*>(narration)->fill({stream, static_cast<std::size_t>(length)});
    }

    void fill(std::span<std::uint8_t> stream) {
        // However little it yields, a turn looks through no more of it than this.
        constexpr std::size_t mostFrameBytes = 64 << 10;
        try {
            if (!hasEnded) {
                const std::size_t written =
                    decoder.read(stream.first(std::min(stream.size(), bytesLeft)), mostFrameBytes);
                bytesLeft -= written;
                stream = stream.subspan(written);
                if (bytesLeft == 0 && !decoder.isAtEnd()) {
                    std::array<std::uint8_t, 4096> more;
                    if (decoder.read(more, mostFrameBytes) > 0) throw longerThanItsFrames(mp3);
                }
                if (decoder.isAtEnd()) hasEnded = true;
            }
        } catch (...) {
            fault = faultOfDecoding();
            hasEnded = true;
        }
        std::ranges::fill(stream, 0);
    }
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
    narration_ = std::make_unique<Narration>(++lastVoice_, file.name(), readMp3(file));
    return narration_->voice;
}

std::optional<Speakers::Voice> Speakers::playEffect(const stage::File& file) {
    const std::string& name = file.name();
    if (undecodable_.contains(name)) return std::nullopt;
    Effect effect{.voice = lastVoice_ + 1, .name = name};
    if (const auto* kept = decoded_.find(name)) {
        if (!start(effect, *kept)) return std::nullopt;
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
    if (channel == mostEffects || samples->bytes() == 0 ||
        Mix_PlayChannel(channel, samples->chunk.get(), 0) < 0)
        return false;
    effect.channel = channel;
    effect.samples = std::move(samples);
    return true;
}

void Speakers::collectDecoded() {
    if (!decoding_) return;
    for (Decoding::Done& done : decoding_->takeDone()) {
        underway_.erase(done.name);
        if (done.samples) {
            decoded_.keep(done.name, done.samples);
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
    if (narration_ && narration_->hasEnded) {
        if (!narration_->fault.empty())
            diagnostics_ << "error: " << narration_->name << ": " << narration_->fault << '\n';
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

std::size_t Speakers::Measure::bytes(const std::shared_ptr<const Samples>& samples) {
    return samples->bytes();
}

void Speakers::trim(std::size_t spare, std::size_t all) { decoded_.trim(spare, all, underwayBytes()); }

std::size_t Speakers::underwayBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, setAside] : underway_) bytes += setAside;
    return bytes;
}

std::size_t Speakers::decodedBytes() const { return decoded_.bytes() + underwayBytes(); }

}  // namespace desktop
