#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "desktop/Cache.h"
#include "stage/Platform.h"

namespace desktop {

/// Plays MP3 files on the default audio device. There is one at a time.
///
/// A missing file is only silent. Any other that cannot be played costs one error line, the first time.
class Speakers final : public stage::Audio {
public:
    explicit Speakers(std::ostream& diagnostics);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    /// Opens the device, which can be slow; the first sound does so if nobody has. Without a device it says
    /// so, once, and the result is false.
    bool switchOn();

    std::optional<Voice> play(const std::filesystem::path& file, Kind kind) override;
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

    Voice playNarration(const std::filesystem::path& file);
    std::optional<Voice> playEffect(const std::filesystem::path& file);
    void collectFinished();

    std::ostream& diagnostics_;
    std::unique_ptr<Device> device_;  ///< Null until switched on.
    std::unique_ptr<Narration> narration_;
    std::vector<Effect> effects_;
    Cache<std::filesystem::path, Samples> decoded_{4 * megabyte};
    std::set<std::filesystem::path> refused_;
    std::vector<Voice> finished_;
    Voice lastVoice_ = 0;
};

}  // namespace desktop
