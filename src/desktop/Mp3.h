#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "stage/Platform.h"

namespace desktop {

/// The frames of an MP3 file without its tags. Only these are handed to the decoder, which so never has to
/// guess at a format.
struct Mp3 {
    std::string frames;
    std::chrono::duration<double> length{};
};

/// Throws `ContentError` for a file that is unreadable, too large, damaged or no MP3.
Mp3 readMp3(const stage::File& file);

/// Decodes an MP3's frames, a piece at a time, and converts them to 16-bit stereo samples at 44,100 Hz in the
/// machine's order, whatever they were encoded as. It reads the frames where they are, so they must outlive
/// it.
class Mp3Decoder {
public:
    static constexpr int hertz = 44100;
    static constexpr int channels = 2;
    static constexpr std::size_t bytesPerSecond = std::size_t{hertz} * channels * sizeof(std::int16_t);

    /// Sets up what all decoders share, which the first to convert would otherwise set up: call it before
    /// any two threads may decode at once.
    static void prepare();

    explicit Mp3Decoder(std::string_view frames);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;
    ~Mp3Decoder();

    /// Fills `samples` from the start, and says how many bytes it wrote: fewer only at the end of the sound,
    /// or once it has looked through `mostFrameBytes` more of the frames. Throws `ContentError` if the
    /// decoder gives up.
    std::size_t read(std::span<std::uint8_t> samples, std::size_t mostFrameBytes = SIZE_MAX);
    /// Whether it has given all that the frames hold.
    bool isAtEnd() const { return atEnd_; }

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::string_view unread_;
    bool atEnd_ = false;
};

}  // namespace desktop
