#include "desktop/Mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>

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
    mpg123_handle* decoder;

    Handle() {
        int error = MPG123_OK;
        decoder = mpg123_new(nullptr, &error);
        if (!decoder) {
            if (error == MPG123_OUT_OF_MEM) throw std::bad_alloc();
            throw ContentError(std::string("the sound cannot be decoded: ") + mpg123_plain_strerror(error));
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { mpg123_delete(decoder); }

    [[noreturn]] void fail(int error) const {
        if (error == MPG123_OUT_OF_MEM) throw std::bad_alloc();
        throw ContentError(std::string("the sound cannot be decoded: ") +
                           (error == MPG123_ERR ? mpg123_strerror(decoder) : mpg123_plain_strerror(error)));
    }
};

Mp3Decoder::Mp3Decoder(std::string_view frames) : handle_(std::make_unique<Handle>()), unread_(frames) {
    mpg123_handle* const decoder = handle_->decoder;
    // The only format that it may give is the device's, which it converts every rate and layout to; and
    // what it has to say of bad frames is not for the terminal.
    for (const int result :
         {mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0),
          mpg123_format_none(decoder), mpg123_format(decoder, hertz, MPG123_STEREO, MPG123_ENC_SIGNED_16),
          mpg123_open_feed(decoder)}) {
        if (result != MPG123_OK) handle_->fail(result);
    }
}

Mp3Decoder::~Mp3Decoder() = default;

std::size_t Mp3Decoder::read(std::span<std::uint8_t> samples, std::size_t mostFrameBytes) {
    // It is fed little at a time, since it keeps a copy of what it is fed.
    constexpr std::size_t feedBytes = 16 << 10;
    mpg123_handle* const decoder = handle_->decoder;
    std::size_t written = 0;
    while (written < samples.size() && !atEnd_) {
        std::size_t bytes = 0;
        const int result = mpg123_read(decoder, samples.data() + written, samples.size() - written, &bytes);
        written += bytes;
        if (result == MPG123_NEED_MORE) {
            if (unread_.empty()) {
                atEnd_ = true;
            } else if (mostFrameBytes == 0) {
                break;
            } else {
                const std::size_t fed = std::min({feedBytes, unread_.size(), mostFrameBytes});
                const int fedResult =
                    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(unread_.data()), fed);
                if (fedResult != MPG123_OK) handle_->fail(fedResult);
                unread_.remove_prefix(fed);
                mostFrameBytes -= fed;
            }
        } else if (result == MPG123_DONE) {
            atEnd_ = true;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            handle_->fail(result);
        }
    }
    return written;
}

}  // namespace desktop
