// A libFuzzer target: reads each input as an MP3 file and decodes it as the player does, as an effect on its
// decoding thread and as a narration a turn at a time. A sound must be refused with one line, or else play
// without a word, and what is decoded never takes the speakers over their budget.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "desktop/Mp3.h"
#include "desktop/Speakers.h"

namespace {

class Input final : public stage::File {
public:
    explicit Input(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& name() const override { return name_; }
    std::uintmax_t size() const override { return bytes_.size(); }
    std::pair<std::uint64_t, std::uint64_t> identity() const override { return {1, version_}; }
    std::int64_t version() const override { return static_cast<std::int64_t>(version_); }
    std::string read(std::size_t) const override { return bytes_; }

private:
    static inline std::uint64_t versions_ = 0;
    // Each input is a file of its own, which the speakers have not decoded or refused before.
    std::uint64_t version_ = ++versions_;
    std::string name_ = "input" + std::to_string(version_) + ".mp3";
    std::string bytes_;
};

[[noreturn]] void fail(const std::string& what) {
    std::cerr << what << '\n';
    std::abort();
}

/// As the audio thread does: turns of a buffer each, looking through a little of the frames at each.
void decodeInTurns(const desktop::Mp3& mp3) {
    const std::size_t most =
        static_cast<std::size_t>((mp3.length.count() + 0.2) * desktop::Mp3Decoder::bytesPerSecond);
    desktop::Mp3Decoder decoder(mp3.frames);
    std::vector<std::uint8_t> turn(4096);
    std::size_t decoded = 0;
    for (int turns = 0; !decoder.isAtEnd() && decoded <= most; ++turns) {
        const std::size_t written = decoder.read(turn, 64 << 10);
        if (written > turn.size()) fail("a turn wrote more than its buffer");
        decoded += written;
        if (turns > 1'000'000) fail("the decoder never ends");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    static std::ostringstream diagnostics;
    static desktop::Speakers speakers(diagnostics);
    if (!quiet || !speakers.switchOn()) fail("no audio device");
    const Input input(std::string(reinterpret_cast<const char*>(data), size));

    try {
        decodeInTurns(desktop::readMp3(input));
    } catch (const stage::ContentError&) {
    }

    diagnostics.str("");
    std::optional<stage::Audio::Voice> voice;
    try {
        voice = speakers.play(input, stage::Audio::Kind::Effect);
    } catch (const stage::ContentError&) {
        return 0;
    }
    while (speakers.isDecoding()) {
        speakers.takeFinished();
        std::this_thread::yield();
    }
    if (voice) speakers.stop(*voice);
    const std::string said = diagnostics.str();
    if (said.find('\n') != said.size() - 1 && !said.empty()) fail("more than one line:\n" + said);
    if (speakers.decodedBytes() > desktop::Speakers::mostDecodedBytes) fail("over the budget");
    return 0;
}
