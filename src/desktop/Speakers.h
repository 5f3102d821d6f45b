#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "decoding/Latest.h"
#include "stage/Platform.h"

namespace desktop {

/// Plays MP3 files on the default audio device. There is one at a time.
///
/// An effect is decoded whole, by a thread of its own, and starts once it is: a short one at the next turn,
/// even while a long one decodes. What is decoded, or being decoded, never comes to more than
/// `mostDecodedBytes`; an effect that would take it over is not heard. Of the effects that no longer play,
/// the latest are kept up to `mostSpareBytes`. A narration is decoded by the audio thread as it plays.
///
/// No sound gives more than the length of its frames: one that would, as one whose frames hide smaller ones
/// can, costs an error line, and an effect is then not heard, a narration ends there.
class Speakers final : public stage::Audio {
public:
    static constexpr std::size_t mostDecodedBytes = std::size_t{64} << 20;
    static constexpr std::size_t mostSpareBytes = std::size_t{32} << 20;

    explicit Speakers(std::ostream& diagnostics);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    /// Opens the device, which can be slow; the first sound does so if nobody has. Without a device it says
    /// so, once, and the result is false.
    bool switchOn();

    std::optional<Voice> play(const stage::File& file, Kind kind) override;
    void stop(Voice voice) override;
    std::vector<Voice> takeFinished() override;

    /// The effects' samples that are kept or being decoded.
    std::size_t decodedBytes() const;
    bool isDecoding() const { return !underway_.empty(); }

private:
    struct Device;
    struct Narration;
    struct Samples;
    class Decoding;
    struct Effect {
        Voice voice;
        std::string name;
        int channel = -1;  ///< None until it is decoded.
        std::shared_ptr<const Samples> samples;
    };
    /// A decoded effect may be given up once no voice plays it.
    struct Measure {
        static std::size_t bytes(const std::shared_ptr<const Samples>& samples);
        static bool isSpare(const std::shared_ptr<const Samples>& samples) {
            return samples.use_count() == 1;
        }
    };

    Voice playNarration(const stage::File& file);
    std::optional<Voice> playEffect(const stage::File& file);
    /// Starts the effect on a free channel, and says whether it could.
    bool start(Effect& effect, std::shared_ptr<const Samples> samples);
    void collectDecoded();
    void collectFinished();
    /// Drops the oldest of the spare effects until the spare ones have at most `spare` bytes, and all at most
    /// `all`.
    void trim(std::size_t spare, std::size_t all);
    std::size_t underwayBytes() const;

    std::ostream& diagnostics_;
    std::unique_ptr<Device> device_;  ///< Null until switched on.
    std::unique_ptr<Decoding> decoding_;
    std::unique_ptr<Narration> narration_;
    std::vector<Effect> effects_;
    decoding::Latest<std::string, std::shared_ptr<const Samples>, Measure>
        decoded_;                                  ///< By name in the tree.
    std::map<std::string, std::size_t> underway_;  ///< The bytes set aside for each decoding, by name.
    std::set<std::string> undecodable_;
    std::set<std::string> overBudget_;  ///< Those that have said so.
    std::vector<Voice> finished_;
    Voice lastVoice_ = 0;
};

}  // namespace desktop
