#include "desktop/Speakers.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/Fixture.h"
#include "support/RealTime.h"

namespace tests {
namespace {

using namespace testing;
using Kind = stage::Audio::Kind;
using Voice = stage::Audio::Voice;

class Speakers : public Test {
protected:
    /// An MP3 file's bytes.
    std::string tone(double seconds, const std::string& options = {}) const {
        const std::filesystem::path file = folder.root() / "encoded.mp3";
        FILE* lame = popen(("lame --quiet -r -s 8 -m m " + options + " - " + file.string()).c_str(), "w");
        for (int i = 0; i < seconds * 8000; ++i) {
            const auto sample = static_cast<std::int16_t>(12000 * std::sin(i * 0.3));
            std::fwrite(&sample, sizeof sample, 1, lame);
        }
        EXPECT_EQ(pclose(lame), 0);
        return contentsOf(file);
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder.root() / name, std::ios::binary) << bytes;
        return folder.root() / name;
    }

    /// Every end notice up to that of `voice`.
    std::vector<Voice> noticesUntil(Voice voice) {
        std::vector<Voice> notices;
        waitUntil("the sound ends", [&] {
            for (const Voice each : speakers.takeFinished()) notices.push_back(each);
            return std::ranges::count(notices, voice) != 0;
        });
        return notices;
    }

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.file().c_str(), 1);
    }

    TempContent folder;
    Recording recording{folder.root() / "heard.raw"};
    std::ostringstream diagnostics;
    desktop::Speakers speakers{diagnostics};
};

TEST_F(Speakers, PlayMp3FilesOfEveryCommonMakeToTheirEnd) {
    const std::string plain = tone(0.3);
    const std::map<std::string, std::string> makes{
        {"plain", plain},
        {"tagged", tone(0.3, "--resample 44.1 --add-id3v2 --pad-id3v2 --tt Ducks")},
        {"variable", tone(0.3, "--resample 22.05 -V 4")},
        {"cut", plain.substr(0, plain.size() - 9)},
    };
    for (const auto& [name, bytes] : makes) {
        for (const Kind kind : {Kind::Narration, Kind::Effect}) {
            SCOPED_TRACE(name);
            recording.forget();
            const Voice voice = speakers.play(write(name, bytes), kind).value();
            EXPECT_THAT(noticesUntil(voice), ElementsAre(voice));
            waitUntil("it is heard", [&] { return recording.hasSound(); });
        }
    }
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(Speakers, GiveOneNoticeForEachOfManySoundsAndNoneForThoseStopped) {
    const auto lengthy = write("lengthy", tone(60));
    const auto brief = write("brief", tone(0.3));
    const Voice replaced = speakers.play(lengthy, Kind::Narration).value();
    std::vector<Voice> unstopped;
    for (int i = 0; i < 20; ++i) {
        speakers.stop(speakers.play(brief, Kind::Effect).value());
        unstopped.push_back(speakers.play(brief, Kind::Effect).value());
    }
    speakers.stop(speakers.play(brief, Kind::Narration).value());
    unstopped.push_back(speakers.play(write("last", tone(0.6)), Kind::Narration).value());
    speakers.stop(replaced);

    EXPECT_THAT(noticesUntil(unstopped.back()), UnorderedElementsAreArray(unstopped));
}

TEST_F(Speakers, FallSilentWhenStopped) {
    const auto lengthy = write("lengthy", tone(110));
    for (const Kind kind : {Kind::Narration, Kind::Effect}) {
        const Voice voice = speakers.play(lengthy, kind).value();
        waitUntil("it is heard", [&] { return recording.hasSound(); });
        speakers.stop(voice);
        waitUntil("it is quiet", [&] { return recording.endsInSilence(); });
        recording.forget();
    }
}

TEST_F(Speakers, KeepDecodedSoundsUntilOthersCrowdThemOut) {
    const auto playAndStop = [&](const std::filesystem::path& file) {
        const std::optional<Voice> voice = speakers.play(file, Kind::Effect);
        if (voice) speakers.stop(*voice);
        return voice.has_value();
    };
    const auto brief = write("brief", tone(0.3));
    ASSERT_TRUE(playAndStop(brief));
    write("brief", "spoilt");
    EXPECT_TRUE(playAndStop(brief));

    const std::string lengthy = tone(30);
    ASSERT_TRUE(playAndStop(write("one", lengthy)));
    ASSERT_TRUE(playAndStop(write("another", lengthy)));
    EXPECT_FALSE(playAndStop(brief));
}

TEST_F(Speakers, RefuseABadFileWithOneErrorLine) {
    const std::string good = tone(0.3);
    const auto huge = write("huge", good);
    resize_file(huge, 17 << 20);
    const auto pipe = folder.root() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::map<std::filesystem::path, std::string> faults{
        {write("empty", ""), "is not an MP3 file"},
        {write("wave", "RIFF....WAVEfmt " + good), "is not an MP3 file"},
        {write("disguised", std::string("ID3\3\0\0\0\0\0\0OggS", 14) + good), "is not an MP3 file"},
        {write("damaged", good + "scratch" + good), "is damaged at byte " + std::to_string(good.size())},
        {huge, "is larger than 16 MiB"},
        {pipe, "is not a regular file"},
        {folder.root(), "is not a regular file"},
    };
    for (const auto& [file, fault] : faults) {
        diagnostics.str("");
        EXPECT_FALSE(speakers.play(file, Kind::Narration));
        EXPECT_FALSE(speakers.play(file, Kind::Effect));
        EXPECT_EQ(diagnostics.str(), "error: " + file.string() + ": the sound " + fault + "\n");
    }
}

TEST_F(Speakers, StreamASoundThatIsTooLongToKeepDecoded) {
    const auto story = write("story", tone(125));
    EXPECT_TRUE(speakers.play(story, Kind::Narration));
    EXPECT_FALSE(speakers.play(story, Kind::Effect));
    EXPECT_THAT(diagnostics.str(), EndsWith("is longer than 120 seconds\n"));
}

TEST_F(Speakers, SayNothingOfAMissingFileAndKeepTheDecodersComplaintsToThemselves) {
    std::string noise = tone(0.5, "--resample 44.1 -t -b 64");
    // Every frame keeps its header and loses all that follows it.
    const std::string sync = "\xFF\xFB";
    for (std::size_t frame = 0, next = 0; next != std::string::npos; frame = next) {
        next = noise.find(sync, frame + 200);
        std::fill(&noise[frame + 4], &noise[std::min(next, noise.size())], '\xF7');
    }
    ASSERT_TRUE(speakers.switchOn());

    internal::CaptureStderr();
    EXPECT_FALSE(speakers.play(folder.root() / "missing", Kind::Narration));
    EXPECT_FALSE(speakers.play(folder.root() / "missing", Kind::Effect));
    for (const Kind kind : {Kind::Narration, Kind::Effect}) {
        if (const auto voice = speakers.play(write("noise", noise), kind)) noticesUntil(*voice);
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_THAT(diagnostics.str(), Not(HasSubstr("missing")));
}

}  // namespace
}  // namespace tests
