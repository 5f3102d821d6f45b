#include "desktop/Mp3.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

using stage::ContentError;

constexpr std::size_t mostMebibytes = 16;
constexpr std::size_t frameHeaderBytes = 4;

unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

void skip(std::string_view& bytes, std::size_t count) { bytes.remove_prefix(std::min(count, bytes.size())); }

/// Skips ID3v2 tags and the zeros that pad them.
void skipTags(std::string_view& bytes) {
    constexpr std::size_t headerBytes = 10;
    constexpr unsigned hasFooter = 0x10;
    while (bytes.size() >= headerBytes && bytes.starts_with("ID3")) {
        std::size_t body = 0;
        for (std::size_t i = 6; i < headerBytes; ++i) body = body << 7 | (byteAt(bytes, i) & 0x7F);
        skip(bytes, body + headerBytes * (byteAt(bytes, 5) & hasFooter ? 2 : 1));
    }
    skip(bytes, bytes.find_first_not_of('\0'));
}

bool isClosingTag(std::string_view bytes) {
    return bytes.starts_with("TAG") || bytes.starts_with("APETAGEX") || bytes.starts_with("LYRICS");
}

struct Frame {
    std::size_t bytes;
    std::chrono::duration<double> length;
};

/// The Layer III frame whose header `bytes` begin with, if they do.
std::optional<Frame> frameAt(std::string_view bytes) {
    // Indexed by the header's fields; 0 marks a value that is reserved.
    constexpr std::array<unsigned, 16> mpeg1Kilobits{0,   32,  40,  48,  56,  64,  80, 96,
                                                     112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<unsigned, 16> mpeg2Kilobits{0,  8,  16, 24,  32,  40,  48, 56,
                                                     64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<unsigned, 4> mpeg1Hertz{44100, 48000, 32000};
    constexpr std::array<unsigned, 4> hertzDivisorOfVersion{4, 0, 2, 1};

    if (bytes.size() < frameHeaderBytes || byteAt(bytes, 0) != 0xFF || (byteAt(bytes, 1) & 0xE6) != 0xE2) {
        return std::nullopt;
    }
    const unsigned divisor = hertzDivisorOfVersion[byteAt(bytes, 1) >> 3 & 3];
    const bool mpeg1 = divisor == 1;
    const unsigned kilobits = (mpeg1 ? mpeg1Kilobits : mpeg2Kilobits)[byteAt(bytes, 2) >> 4];
    const unsigned hertz = divisor == 0 ? 0 : mpeg1Hertz[byteAt(bytes, 2) >> 2 & 3] / divisor;
    if (kilobits == 0 || hertz == 0) return std::nullopt;

    const unsigned samples = mpeg1 ? 1152 : 576;
    const unsigned padding = byteAt(bytes, 2) >> 1 & 1;
    return Frame{.bytes = samples / 8 * kilobits * 1000 / hertz + padding,
                 .length = std::chrono::duration<double>(samples) / hertz};
}

}  // namespace

Mp3 readMp3(const stage::File& file) {
    const std::string contents = file.read(mostMebibytes << 20);
    Mp3 mp3;
    std::string_view rest = contents;
    for (skipTags(rest); rest.size() >= frameHeaderBytes && !isClosingTag(rest); skipTags(rest)) {
        const std::optional<Frame> frame = frameAt(rest);
        if (!frame && !mp3.frames.empty()) {
            throw ContentError("the sound is damaged at byte " +
                               std::to_string(contents.size() - rest.size()));
        }
        // Editors often cut a file in the middle of its last frame.
        if (!frame || frame->bytes > rest.size()) break;
        mp3.frames += rest.substr(0, frame->bytes);
        mp3.length += frame->length;
        skip(rest, frame->bytes);
    }
    if (mp3.frames.empty()) throw ContentError("the sound is not an MP3 file");
    return mp3;
}

struct Mp3Decoder::Handle {
    mpg123_handle* decoder = nullptr;
    std::array<std::uint8_t, 16 << 10> decoded;  ///< As the decoder gives them.
    std::size_t carried =
        0;  ///< Bytes at the start of `decoded`, short of a whole sample, that wait for the rest.
    std::size_t sampleBytes = 0;
    SDL_AudioStream* converting = nullptr;  ///< From the decoder's format to the device's.
    SDL_AudioStream* draining = nullptr;    ///< From a format that the sound has left, until it is empty.
    bool isDecoded = false;                 ///< The decoder has given all, and `converting` has had it.

    Handle() {
        int error = MPG123_OK;
        decoder = mpg123_new(nullptr, &error);
        if (!decoder) fail(error);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        for (SDL_AudioStream* stream : {converting, draining}) {
            if (stream) SDL_FreeAudioStream(stream);
        }
        mpg123_delete(decoder);
    }

    [[noreturn]] void fail(int error) const {
        if (error == MPG123_OUT_OF_MEM) throw std::bad_alloc();
        throw ContentError(
            std::string("the sound cannot be decoded: ") +
            (error == MPG123_ERR && decoder ? mpg123_strerror(decoder) : mpg123_plain_strerror(error)));
    }
    [[noreturn]] static void failToConvert() {
        throw ContentError(std::string("the sound cannot be decoded: ") + SDL_GetError());
    }

    void convertFrom(long hertz, int channels) {
        // What was converted before is taken whole before any more is decoded, so what drains is empty.
        if (draining) SDL_FreeAudioStream(std::exchange(draining, nullptr));
        if (converting && SDL_AudioStreamFlush(converting) != 0) failToConvert();
        draining = std::exchange(converting, nullptr);
        converting = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(hertz),
                                        AUDIO_S16SYS, Mp3Decoder::channels, Mp3Decoder::hertz);
        if (!converting) failToConvert();
        sampleBytes = static_cast<std::size_t>(channels) * sizeof(std::int16_t);
        carried = 0;
    }
    /// Converts the whole samples of what the decoder gave, `bytes` after those carried.
    void convert(std::size_t bytes) {
        if (!converting) return;
        const std::size_t all = carried + bytes;
        const std::size_t whole = all - all % sampleBytes;
        if (whole > 0 && SDL_AudioStreamPut(converting, decoded.data(), static_cast<int>(whole)) != 0)
            failToConvert();
        carried = all - whole;
        std::copy_n(decoded.begin() + static_cast<std::ptrdiff_t>(whole), carried, decoded.begin());
    }
    void finish() {
        if (converting && SDL_AudioStreamFlush(converting) != 0) failToConvert();
        isDecoded = true;
    }
    /// As much of `samples` as is converted.
    std::size_t take(std::span<std::uint8_t> samples) {
        std::size_t taken = 0;
        for (SDL_AudioStream* stream : {draining, converting}) {
            if (!stream || taken == samples.size()) continue;
            const int bytes =
                SDL_AudioStreamGet(stream, samples.data() + taken, static_cast<int>(samples.size() - taken));
            if (bytes < 0) failToConvert();
            taken += static_cast<std::size_t>(bytes);
        }
        return taken;
    }
};

void Mp3Decoder::prepare() {
    if (SDL_AudioStream* const stream =
            SDL_NewAudioStream(AUDIO_S16SYS, 1, 22050, AUDIO_S16SYS, channels, hertz))
        SDL_FreeAudioStream(stream);
}

Mp3Decoder::Mp3Decoder(std::string_view frames) : handle_(std::make_unique<Handle>()), unread_(frames) {
    mpg123_handle* const decoder = handle_->decoder;
    // It gives the samples as they were encoded, to be converted to the device's format; and what it has to
    // say of bad frames is not for the terminal.
    if (const int result = mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0); result != MPG123_OK)
        handle_->fail(result);
    if (const int result = mpg123_format_none(decoder); result != MPG123_OK) handle_->fail(result);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount)) {
        if (const int result =
                mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
            result != MPG123_OK)
            handle_->fail(result);
    }
    if (const int result = mpg123_open_feed(decoder); result != MPG123_OK) handle_->fail(result);
}

Mp3Decoder::~Mp3Decoder() = default;

std::size_t Mp3Decoder::read(std::span<std::uint8_t> samples, std::size_t mostFrameBytes) {
    // It is fed little at a time, since it keeps a copy of what it is fed.
    constexpr std::size_t feedBytes = 16 << 10;
    Handle& handle = *handle_;
    std::size_t written = 0;
    while (written < samples.size() && !atEnd_) {
        written += handle.take(samples.subspan(written));
        if (written == samples.size()) break;
        if (handle.isDecoded) {
            atEnd_ = true;
            break;
        }
        std::size_t bytes = 0;
        const int result = mpg123_read(handle.decoder, handle.decoded.data() + handle.carried,
                                       handle.decoded.size() - handle.carried, &bytes);
        // What came before a new format is of the old one.
        handle.convert(bytes);
        if (result == MPG123_NEW_FORMAT) {
            long hertz = 0;
            int channels = 0;
            int encoding = 0;
            if (const int got = mpg123_getformat(handle.decoder, &hertz, &channels, &encoding);
                got != MPG123_OK)
                handle.fail(got);
            handle.convertFrom(hertz, channels);
        }
        if (result == MPG123_NEED_MORE) {
            if (unread_.empty()) {
                handle.finish();
            } else if (mostFrameBytes == 0) {
                break;
            } else {
                const std::size_t fed = std::min({feedBytes, unread_.size(), mostFrameBytes});
                const int fedResult =
                    mpg123_feed(handle.decoder, reinterpret_cast<const unsigned char*>(unread_.data()), fed);
                if (fedResult != MPG123_OK) handle.fail(fedResult);
                unread_.remove_prefix(fed);
                mostFrameBytes -= fed;
            }
        } else if (result == MPG123_DONE) {
            handle.finish();
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            handle.fail(result);
        }
    }
    return written;
}

}  // namespace desktop
