#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Cache.h"
#include "stage/Platform.h"

namespace desktop {

/// Plays MP3 files on the default audio device. There is one at a time.
class Speakers final : public stage::Audio {
public:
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

private:
    struct Device;
    struct Narration;
    struct Samples;
    struct Effect {
        Voice voice;
        int channel;
        std::shared_ptr<const Samples> samples;
    };

    Voice playNarration(const stage::File& file);
    std::optional<Voice> playEffect(const stage::File& file);
    void collectFinished();

    std::ostream& diagnostics_;
    std::unique_ptr<Device> device_;  ///< Null until switched on.
    std::unique_ptr<Narration> narration_;
    std::vector<Effect> effects_;
    Cache<std::string, Samples> decoded_{4 * megabyte};  ///< By name in the content tree.
    std::vector<Voice> finished_;
    Voice lastVoice_ = 0;
};

}  // namespace desktop
