/*
 * Measures whether decoding a long effect holds up the loop that serves the speakers. Two tones
 * are made with lame, one is played as a narration, and the longest of 30 frames is taken twice:
 * with nothing else to do, and with the long effect started on the way. The first figure is the
 * reference for the second.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Measuring.h"
#include "desktop/Pictures.h"
#include "desktop/Speakers.h"
#include "movie/Assets.h"
#include "movie/ContentTree.h"
#include "support/Fixture.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Kind = stage::Audio::Kind;

/// A tone of that length, recorded at 8 kHz as a narrator's voice is: a sound that the decoder must also
/// convert to the device's rate.
void writeTone(const std::filesystem::path& file, int seconds) {
    // lame reads raw 16-bit samples from its standard input, one channel at 8 kHz, and writes the
    // file itself.
    FILE* lame = popen(("lame --quiet -r -s 8 -m m - " + file.string()).c_str(), "w");
    if (!lame) throw std::runtime_error("lame can't be started");
    for (int i = 0; i < seconds * 8000; ++i) {
        // The step of 0.3 makes a tone of about 382 Hz, and 12000 stays well within 16 bits.
        const auto sample = static_cast<std::int16_t>(12000 * std::sin(i * 0.3));
        std::fwrite(&sample, sizeof sample, 1, lame);
    }
    // Waits until lame has ended, so the file is complete when this returns.
    if (pclose(lame) != 0) throw std::runtime_error("lame failed");
}

}  // namespace

void measureSound() {
    const tests::TempContent folder;
    writeTone(folder.root() / "story.mp3", 60);
    writeTone(folder.root() / "effect.mp3", 119);
    // Must be set before the speakers are switched on, since SDL chooses its driver when the audio
    // starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ostringstream diagnostics;
    desktop::Pictures pictures(tests::pictureDecoder(), diagnostics);
    const movie::ContentTree tree(folder.root(), pictures);
    desktop::Speakers speakers(diagnostics);
    if (!speakers.switchOn()) throw std::runtime_error("no audio device");

    // Frames of the stage's rate, as the player's loop asks the speakers at each.
    constexpr auto frame = std::chrono::microseconds(33'333);
    const auto longestFrame = [&](const stage::Action& cue) {
        std::chrono::duration<double, std::milli> longest{};
        auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < 30; ++n) {
            // The cue falls into the sixth frame, so its own cost and that of the decoding after
            // it both lie within the 30.
            if (n == 5) cue();
            speakers.takeFinished();
            // Returns at once if the frame has already overrun. A frame in time is therefore about
            // 33.3 ms, and a longer one shows the delay.
            std::this_thread::sleep_until(start + frame);
            const auto end = std::chrono::steady_clock::now();
            longest = std::max<std::chrono::duration<double, std::milli>>(longest, end - start);
            // The next frame starts from the real end, so that one delay isn't counted again in
            // the frames after it.
            start = end;
        }
        return longest.count();
    };
    // The narration lasts 60 seconds and the two measurements about one each, so it plays
    // throughout.
    speakers.play(*movie::openExisting(tree, "story.mp3"), Kind::Narration);
    const double quiet = longestFrame([] {});
    const double decoding =
        longestFrame([&] { speakers.play(*movie::openExisting(tree, "effect.mp3"), Kind::Effect); });
    if (!diagnostics.str().empty()) throw std::runtime_error(diagnostics.str());
    reportAgainst("longest frame while a two-minute effect decodes under a narration", decoding, 1.2,
                  "the longest frame without it", quiet);
}

}  // namespace bench
