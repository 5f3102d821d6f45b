#include "desktop/Speakers.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "desktop/Pictures.h"
#include "movie/Assets.h"
#include "movie/ContentTree.h"
#include "stage/Stage.h"
#include "support/Course.h"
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

    /// Its name in the content tree.
    std::string write(const std::string& name, const std::string& bytes) const {
        folder.write(name, bytes);
        return name;
    }

    /// Opens the file as it is now.
    std::optional<Voice> play(const std::string& name, Kind kind) {
        return speakers.play(*movie::openExisting(tree, name), kind);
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
    desktop::Pictures pictures{pictureDecoder(), diagnostics};
    movie::ContentTree tree{folder.root(), pictures};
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
            const Voice voice = play(write(name, bytes), kind).value();
            EXPECT_THAT(noticesUntil(voice), ElementsAre(voice));
            waitUntil("it is heard", [&] { return recording.hasSound(); });
        }
    }
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(Speakers, GiveOneNoticeForEachOfManySoundsAndNoneForThoseStopped) {
    const auto lengthy = write("lengthy", tone(60));
    const auto brief = write("brief", tone(0.3));
    const Voice replaced = play(lengthy, Kind::Narration).value();
    std::vector<Voice> unstopped;
    for (int i = 0; i < 20; ++i) {
        speakers.stop(play(brief, Kind::Effect).value());
        unstopped.push_back(play(brief, Kind::Effect).value());
    }
    speakers.stop(play(brief, Kind::Narration).value());
    unstopped.push_back(play(write("last", tone(0.6)), Kind::Narration).value());
    speakers.stop(replaced);

    EXPECT_THAT(noticesUntil(unstopped.back()), UnorderedElementsAreArray(unstopped));
}

TEST_F(Speakers, FallSilentWhenStopped) {
    const auto lengthy = write("lengthy", tone(110));
    for (const Kind kind : {Kind::Narration, Kind::Effect}) {
        const Voice voice = play(lengthy, kind).value();
        waitUntil("it is heard", [&] {
            speakers.takeFinished();
            return recording.hasSound();
        });
        speakers.stop(voice);
        waitUntil("it is quiet", [&] { return recording.endsInSilence(); });
        recording.forget();
    }
}

TEST_F(Speakers, KeepDecodedSoundsUntilOthersCrowdThemOut) {
    const auto playAndStop = [&](const std::string& file) {
        try {
            const std::optional<Voice> voice = play(file, Kind::Effect);
            if (voice) speakers.stop(*voice);
            return voice.has_value();
        } catch (const stage::ContentError&) {
            return false;
        }
    };
    const auto decoded = [&] {
        waitUntil("it is decoded", [&] {
            speakers.takeFinished();
            return !speakers.isDecoding();
        });
    };
    const auto brief = write("brief", tone(0.3));
    ASSERT_TRUE(playAndStop(brief));
    decoded();
    write("brief", "spoilt");
    EXPECT_TRUE(playAndStop(brief));

    // Together more than is kept of those that no longer play.
    const std::string lengthy = tone(100);
    ASSERT_TRUE(playAndStop(write("one", lengthy)));
    ASSERT_TRUE(playAndStop(write("another", lengthy)));
    decoded();
    EXPECT_FALSE(playAndStop(brief));
}

TEST_F(Speakers, KeepWhatAMovieOfManyLongEffectsCuesAtOnceWithinTheirBudget) {
    constexpr int effects = 64;
    const std::string lengthy = tone(119);
    std::string sounds;
    std::string cueing;
    for (int n = 0; n < effects; ++n) {
        const std::string name = "e" + std::to_string(n);
        write(name + ".mp3", lengthy);
        sounds += (n ? ", \"" : "\"") + name + "\": \"" + name + ".mp3\"";
        cueing += (n ? ", " : "") + clip(name, {}, {}, R"("frames": 2, "cues": {"2": ")" + name + "\"}");
    }
    write("Index.json", movieOf({cueing}, {}, R"("sounds": {)" + sounds + "}"));
    auto player = std::make_unique<stage::Stage>(
        stage::Platform{tree, speakers, diagnostics, [] { return 0.0; }}, stage::Catalogue{});
    stage::Stage& stage = *player;
    ASSERT_TRUE(stage.start("Index.json")) << diagnostics.str();

    const auto turn = [&] {
        stage.advanceTo(stage.nextTurn());
        EXPECT_LE(speakers.decodedBytes(), desktop::Speakers::mostDecodedBytes);
    };
    while (stage.now() < std::chrono::seconds(1)) turn();
    waitUntil("the cued effects are decoded", [&] {
        turn();
        return !speakers.isDecoding();
    });
    waitUntil("they are heard", [&] { return recording.hasSound(); });
    EXPECT_GE(speakers.decodedBytes(), 2 * 119 * 44'100 * 4) << "as many as fit in the budget play";
    std::istringstream lines(diagnostics.str());
    for (std::string line; std::getline(lines, line);)
        EXPECT_THAT(line, EndsWith("MiB decoded, so it is not heard"));
    EXPECT_FALSE(diagnostics.str().empty());

    player.reset();
    EXPECT_LE(speakers.decodedBytes(), desktop::Speakers::mostSpareBytes);
}

TEST_F(Speakers, RefuseABadFileWithOneErrorLineThatNamesItInTheTree) {
    stage::Stage stage({tree, speakers, diagnostics, [] { return 0.0; }}, {});
    const std::string good = tone(0.3);
    const std::string sounds = "Volume5/lession3/Sounds/";
    const auto huge = write(sounds + "huge.mp3", good);
    resize_file(folder.root() / huge, 17 << 20);
    ASSERT_EQ(mkfifo((folder.root() / sounds / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.root() / sounds / "folder.mp3");
    const TempContent elsewhere;
    elsewhere.write("outside.mp3", good);
    create_symlink(elsewhere.root() / "outside.mp3", folder.root() / sounds / "outside.mp3");
    create_symlink("/dev/zero", folder.root() / sounds / "device.mp3");

    const std::map<std::string, std::string> faults{
        {write(sounds + "empty.mp3", ""), "the sound is not an MP3 file"},
        {write(sounds + "wave.mp3", "RIFF....WAVEfmt " + good), "the sound is not an MP3 file"},
        {write(sounds + "disguised.mp3", std::string("ID3\3\0\0\0\0\0\0OggS", 14) + good),
         "the sound is not an MP3 file"},
        {write(sounds + "damaged.mp3", good + "scratch" + good),
         "the sound is damaged at byte " + std::to_string(good.size())},
        {huge, "the file is larger than 16 MiB"},
        {sounds + "pipe.mp3", "it is not an ordinary file"},
        {sounds + "folder.mp3", "it is not an ordinary file"},
        {sounds + "outside.mp3", "the path leaves the content root"},
        {sounds + "device.mp3", "the path leaves the content root"},
    };
    for (const auto& [file, fault] : faults) {
        for (const Kind kind : {Kind::Narration, Kind::Effect}) {
            EXPECT_THAT(([&, &name = file] { play(name, kind); }),
                        ThrowsMessage<stage::ContentError>(StrEq(fault)));
        }
        diagnostics.str("");
        // As a lesson's code names it, and as a movie of another folder does.
        stage.soundFile(file).play();
        stage.soundFile("Volume5/Shared/../" + file).play();
        EXPECT_EQ(diagnostics.str(), "error: " + file + ": " + fault + "\n");
    }
    diagnostics.str("");
    stage.soundFile(sounds + "missing.mp3").play();
    EXPECT_EQ(diagnostics.str(), "") << "a missing file is only silent";
}

TEST_F(Speakers, StreamASoundThatIsTooLongToKeepDecoded) {
    const auto story = write("story", tone(125));
    EXPECT_TRUE(play(story, Kind::Narration));
    EXPECT_THAT([&] { play(story, Kind::Effect); },
                ThrowsMessage<stage::ContentError>(EndsWith("is longer than 120 seconds")));
}

TEST_F(Speakers, KeepTheDecodersComplaintsToThemselves) {
    std::string noise = tone(0.5, "--resample 44.1 -t -b 64");
    // Every frame keeps its header and loses all that follows it.
    const std::string sync = "\xFF\xFB";
    for (std::size_t frame = 0, next = 0; next != std::string::npos; frame = next) {
        next = noise.find(sync, frame + 200);
        std::fill(&noise[frame + 4], &noise[std::min(next, noise.size())], '\xF7');
    }
    ASSERT_TRUE(speakers.switchOn());

    internal::CaptureStderr();
    for (const Kind kind : {Kind::Narration, Kind::Effect}) {
        if (const auto voice = play(write("noise", noise), kind)) noticesUntil(*voice);
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
}  // namespace tests
