/*
 * Plays real MP3 files through the desktop speakers and checks what comes out: end notices,
 * recorded samples, error lines, and memory and time spent. Sounds are encoded by the `lame`
 * program, written into a temporary content tree, opened by name and played. SDL's disk driver
 * writes the output to a file that `recording` inspects. End notices arrive by polling
 * `takeFinished`, so waits are loops around it. Error lines collect in the shared `diagnostics`,
 * which tests clear before they check a new case.
 */
#include "desktop/Speakers.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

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

// The fixture has the same short name as the class it tests, so the latter must be written
// `desktop::Speakers` throughout.
class Speakers : public Test {
protected:
    /// An MP3 file's bytes.
    std::string tone(double seconds, const std::string& options = {}) const {
        // Each call reuses this one file, so the bytes are read back before another tone replaces
        // them.
        const std::filesystem::path file = folder.root() / "encoded.mp3";
        // The input is headerless samples on standard input: 8 kHz, mono. `options` follow these
        // and shape only the encoding, such as its output rate or tags.
        FILE* lame = popen(("lame --quiet -r -s 8 -m m " + options + " - " + file.string()).c_str(), "w");
        // 0.3 seconds make 2400 samples.
        for (int i = 0; i < seconds * 8000; ++i) {
            // A sine of about 21 samples a period, some 380 Hz. Its peak of 12000 fits well within
            // 16 bits.
            const auto sample = static_cast<std::int16_t>(12000 * std::sin(i * 0.3));
            std::fwrite(&sample, sizeof sample, 1, lame);
        }
        // Closing the pipe ends the input and waits for the encoder to exit. Read before that, the
        // file could be incomplete.
        EXPECT_EQ(pclose(lame), 0);
        return contentsOf(file);
    }

    /// Frames that promise `largeFrames` frames' length, about a fortieth of a second each, but hide beneath
    /// their headers a stream of small frames that holds forty times as much. The first large frame has
    /// another rate than the rest, so that a decoder refuses it and syncs onto the small ones.
    std::string hiding(int largeFrames) const {
        // Bytes 4 on are small frames of 72 bytes, which the large headers fall between.
        const std::string small = tone(10, "-b 8 --resample 8 -t --nores");
        // The first large frame takes 960 bytes, each later one 1044. For 80 frames that is 960 +
        // 1044 * 79 = 83,436 bytes.
        const std::size_t bytes = 960 + std::size_t{1044} * (largeFrames - 1);
        // The length is given because the header ends in a zero byte, which a plain C string would
        // lose.
        std::string frames("\xFF\xFB\xE4\x00", 4);
        while (frames.size() < bytes) frames += small.substr(0, bytes - frames.size());
        // Four bytes replace four, so nothing shifts. Counted from byte 4, the headers land at
        // byte 20 or 56 of a small frame in turn (956 % 72 = 20, and 1044 is 14.5 small frames),
        // so no small header is overwritten.
        for (std::size_t large = 960; large < bytes; large += 1044)
            frames.replace(large, 4, "\xFF\xFB\xE0\x00", 4);
        return frames;
    }

    /// Its name in the content tree.
    std::string write(const std::string& name, const std::string& bytes) const {
        // Writing a name again replaces its content, which the test of kept sounds relies on.
        folder.write(name, bytes);
        return name;
    }

    /// Opens the file as it is now.
    std::optional<Voice> play(const std::string& name, Kind kind) {
        // The result is dereferenced unchecked, so the file must exist. A faulty one throws
        // `ContentError`; an empty result means that no voice was started.
        return speakers.play(*movie::openExisting(tree, name), kind);
    }

    /// Every end notice up to that of `voice`.
    std::vector<Voice> noticesUntil(Voice voice) {
        // Collected over all polls, with duplicates kept, so that a caller's exact match also
        // catches a notice too many.
        std::vector<Voice> notices;
        waitUntil("the sound ends", [&] {
            for (const Voice each : speakers.takeFinished()) notices.push_back(each);
            return std::ranges::count(notices, voice) != 0;
        });
        return notices;
    }

    // Runs once the members are built, so `speakers` already exists; the variables must be set
    // before its audio is first opened.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.file().c_str(), 1);
    }

    // The order matters: `recording` and `tree` take their paths from `folder`, and `speakers`
    // writes to `diagnostics`. Destruction runs in reverse, so each outlives what uses it.
    TempContent folder;
    Recording recording{folder.root() / "heard.raw"};
    std::ostringstream diagnostics;
    desktop::Speakers speakers{diagnostics};
    desktop::Pictures pictures{pictureDecoder(), diagnostics};
    movie::ContentTree tree{folder.root(), pictures};
};

TEST_F(Speakers, PlayMp3FilesOfEveryCommonMakeToTheirEnd) {
    const std::string plain = tone(0.3);
    // "cut" lacks its last 9 bytes, so its final frame is incomplete; that must neither be
    // reported nor keep the end notice from coming.
    const std::map<std::string, std::string> makes{
        {"plain", plain},
        {"tagged", tone(0.3, "--resample 44.1 --add-id3v2 --pad-id3v2 --tt Ducks")},
        {"variable", tone(0.3, "--resample 22.05 -V 4")},
        {"cut", plain.substr(0, plain.size() - 9)},
    };
    for (const auto& [name, bytes] : makes) {
        for (const Kind kind : {Kind::Narration, Kind::Effect}) {
            SCOPED_TRACE(name);
            // Otherwise the sound of the previous round would satisfy the check below.
            recording.forget();
            const Voice voice = play(write(name, bytes), kind).value();
            EXPECT_THAT(noticesUntil(voice), ElementsAre(voice));
            waitUntil("it is heard", [&] { return recording.hasSound(); });
        }
    }
    EXPECT_EQ(diagnostics.str(), "");
}

// Of 43 sounds, 21 run to their end: one effect of each of the 20 rounds, and the last narration.
// The 22 others are stopped and must bring no notice.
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
    // Twice as long as the brief effects and started after them, so their notices should be in
    // when its own ends the wait.
    unstopped.push_back(play(write("last", tone(0.6)), Kind::Narration).value());
    speakers.stop(replaced);

    EXPECT_THAT(noticesUntil(unstopped.back()), UnorderedElementsAreArray(unstopped));
}

TEST_F(Speakers, FallSilentWhenStopped) {
    // Long enough not to end by itself during the waits, yet below the 120 seconds beyond which an
    // effect is refused.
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
    // Tells whether the file could be played, taking a refusal by exception as a no. Stopping at
    // once leaves the decoded sound without a voice that needs it.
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
    // From here the file itself is no MP3, so playing it again can succeed only from the samples
    // kept in memory.
    write("brief", "spoilt");
    EXPECT_TRUE(playAndStop(brief));

    // Together more than is kept of those that no longer play.
    const std::string lengthy = tone(100);
    // Each takes 100 * 44,100 * 4 bytes, about 17.6 MB. With the brief sound crowded out, the
    // spoilt file must be read again and is refused.
    ASSERT_TRUE(playAndStop(write("one", lengthy)));
    ASSERT_TRUE(playAndStop(write("another", lengthy)));
    decoded();
    EXPECT_FALSE(playAndStop(brief));
}

TEST_F(Speakers, KeepWhatAMovieOfManyLongEffectsCuesAtOnceWithinTheirBudget) {
    // Decoded, 119 seconds take about 21 MB, so all 64 would need over 1.3 GB.
    constexpr int effects = 64;
    const std::string lengthy = tone(119);
    std::string sounds;
    std::string cueing;
    for (int n = 0; n < effects; ++n) {
        const std::string name = "e" + std::to_string(n);
        write(name + ".mp3", lengthy);
        sounds += (n ? ", \"" : "\"") + name + "\": \"" + name + ".mp3\"";
        // Each clip has two frames and cues its own effect on the second, so all the cues fall
        // together.
        cueing += (n ? ", " : "") + clip(name, {}, {}, R"("frames": 2, "cues": {"2": ")" + name + "\"}");
    }
    write("Index.json", movieOf({cueing}, {}, R"("sounds": {)" + sounds + "}"));
    // Held by pointer so that the stage can be destroyed before the test ends, to see what is kept
    // without it.
    auto player = std::make_unique<stage::Stage>(
        stage::Platform{tree, speakers, diagnostics, [] { return 0.0; }}, stage::Catalogue{});
    stage::Stage& stage = *player;
    ASSERT_TRUE(stage.start("Index.json")) << diagnostics.str();

    // The budget is checked after every turn, since a passing excess while decoding would count as
    // well.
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
    // Two whole effects, about 42 MB. Together with the refusals expected below, this shows that
    // some effects play while others are turned away.
    EXPECT_GE(speakers.decodedBytes(), 2 * 119 * 44'100 * 4) << "as many as fit in the budget play";
    std::istringstream lines(diagnostics.str());
    for (std::string line; std::getline(lines, line);)
        EXPECT_THAT(line, EndsWith("MiB decoded, so it is not heard"));
    EXPECT_FALSE(diagnostics.str().empty());

    // With the stage gone, the decoded sounds fall under the limit for spare ones instead of the
    // whole budget.
    player.reset();
    EXPECT_LE(speakers.decodedBytes(), desktop::Speakers::mostSpareBytes);
}

TEST_F(Speakers, RefuseABadFileWithOneErrorLineThatNamesItInTheTree) {
    stage::Stage stage({tree, speakers, diagnostics, [] { return 0.0; }}, {});
    const std::string good = tone(0.3);
    const std::string sounds = "Volume5/lession3/Sounds/";
    const auto huge = write(sounds + "huge.mp3", good);
    // Stretched to 17 MiB behind a valid beginning, so that only its size is at fault.
    resize_file(folder.root() / huge, 17 << 20);
    // Opening a pipe to read normally blocks until someone writes to it, so a player that simply
    // opened it would hang here.
    ASSERT_EQ(mkfifo((folder.root() / sounds / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.root() / sounds / "folder.mp3");
    const TempContent elsewhere;
    elsewhere.write("outside.mp3", good);
    create_symlink(elsewhere.root() / "outside.mp3", folder.root() / sounds / "outside.mp3");
    create_symlink("/dev/zero", folder.root() / sounds / "device.mp3");

    // The WAVE and Ogg beginnings are followed by good MP3 data, so finding frames somewhere in a
    // file is not enough. The damaged file turns bad exactly where its first copy of `good` ends,
    // hence the byte in the message.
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
            // The extra parentheses keep the comma in the capture list from splitting the macro's
            // arguments.
            EXPECT_THAT(([&, &name = file] { play(name, kind); }),
                        ThrowsMessage<stage::ContentError>(StrEq(fault)));
        }
        // Drops whatever the direct calls reported, so that the comparison covers only the sounds
        // played through the stage.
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
    // Five seconds over the limit for effects: a narration must still be accepted, while an effect
    // is refused.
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
        // Frames of 64 kbit/s at 44.1 kHz are about 209 bytes long, so searching from 200 bytes on
        // skips the body and finds the next header.
        next = noise.find(sync, frame + 200);
        // The filler contains no 0xFF, so it cannot pass for a header. After the last frame `next`
        // is `npos`, and the fill stops at the end of the string.
        std::fill(&noise[frame + 4], &noise[std::min(next, noise.size())], '\xF7');
    }
    // Done before the capture, so that anything written while audio opens is not taken for a
    // decoder's complaint.
    ASSERT_TRUE(speakers.switchOn());

    internal::CaptureStderr();
    for (const Kind kind : {Kind::Narration, Kind::Effect}) {
        if (const auto voice = play(write("noise", noise), kind)) noticesUntil(*voice);
    }
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_EQ(diagnostics.str(), "");
}

/// The process's resident memory in bytes, now or at its peak since the last `forgetPeak`.
std::size_t residentBytes(const std::string& field = "VmRSS:") {
    // Reads word by word, so `field` needs its colon. The kernel gives kibibytes: "VmRSS: 2048 kB"
    // yields 2,097,152.
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::size_t kibibytes = 0;
        if (name == field && status >> kibibytes) return kibibytes << 10;
    }
    throw std::runtime_error("no " + field);
}

// Writing 5 resets the peak, `VmHWM`, to the present resident size. The temporary stream is
// flushed and closed at the end of the statement.
void forgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST_F(Speakers, HoldASoundWhoseFramesHideOthersToTheirLength) {
    // The large frames last 0.024 + 79 * 1152 / 44,100 = 2.09 seconds, the small ones beneath them
    // about 83.
    const auto hidden = write("hidden.mp3", hiding(80));
    const std::string fault =
        "error: hidden.mp3: the sound decodes to more than the 2.1 seconds that its frames hold\n";

    // Opened first, so that the memory audio itself needs is already part of `before`.
    ASSERT_TRUE(speakers.switchOn());
    const std::size_t before = residentBytes();
    forgetPeak();
    const Voice effect = play(hidden, Kind::Effect).value();
    EXPECT_THAT(noticesUntil(effect), ElementsAre(effect));
    EXPECT_EQ(diagnostics.str(), fault);
    EXPECT_EQ(speakers.decodedBytes(), 0);
    // All 83 seconds would take over 14 MB and break this limit; 2.1 seconds need less than 0.4
    // MB.
    EXPECT_LT(residentBytes("VmHWM:"), before + (8 << 20)) << "it decoded only what its frames hold";

    diagnostics.str("");
    const auto start = std::chrono::steady_clock::now();
    const Voice narration = play(hidden, Kind::Narration).value();
    EXPECT_THAT(noticesUntil(narration), ElementsAre(narration));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "it plays only its own length";
    EXPECT_EQ(diagnostics.str(), fault);
}

TEST_F(Speakers, GiveBackTheMemoryOfADecodeThatPeaksAtItsSound) {
    const std::string lengthy = tone(100);
    const std::size_t sound = 100 * 44'100 * 4;
    const std::size_t before = residentBytes();
    forgetPeak();
    {
        // Lives in a block of its own, so that its destructor has run before memory is measured
        // again.
        desktop::Speakers own(diagnostics);
        ASSERT_TRUE(own.switchOn());
        for (const std::string name : {"one", "another"}) {
            own.stop(own.play(*movie::openExisting(tree, write(name, lengthy)), Kind::Effect).value());
            // Waiting within the loop lets only one decoding run at a time, so the peak holds at
            // most one decoding's extra on top of the kept sounds.
            waitUntil("it is decoded", [&] {
                own.takeFinished();
                return !own.isDecoding();
            });
        }
        EXPECT_LT(residentBytes("VmHWM:"), before + 2 * sound * 1.2)
            << "at most a little more than both sounds";
    }
    EXPECT_LT(residentBytes(), before + (8 << 20)) << "all but a little goes back once they are gone";
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(Speakers, RefuseWithOneLineAnEffectThatThereIsNoMemoryToDecode) {
    const auto lengthy = write("lengthy", tone(60));
    ASSERT_TRUE(speakers.switchOn());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_DATA, &saved), 0);
    // Room for a little more, but not for a minute of samples.
    rlimit tight = saved;
    // 4 MiB above what is in use now, while 60 seconds of samples need about 10.6 MB.
    tight.rlim_cur = residentBytes("VmData:") + (4 << 20);
    ASSERT_EQ(setrlimit(RLIMIT_DATA, &tight), 0);
    const std::optional<Voice> voice = play(lengthy, Kind::Effect);
    const std::vector<Voice> notices = noticesUntil(voice.value());
    // Lifted before the results are checked, so that neither the checks nor the next sound run
    // short of memory.
    ASSERT_EQ(setrlimit(RLIMIT_DATA, &saved), 0);

    EXPECT_THAT(notices, ElementsAre(*voice));
    EXPECT_EQ(diagnostics.str(), "error: lengthy: there is not enough memory to decode the sound\n");
    diagnostics.str("");
    const Voice again = play(write("again", tone(0.3)), Kind::Effect).value();
    EXPECT_THAT(noticesUntil(again), ElementsAre(again)) << "the decoding thread goes on";
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(Speakers, PlayOnWhileLongEffectsDecodeAndDecodeAShortOneFirst) {
    const std::string lengthy = tone(119);
    const Voice narration = play(write("story", tone(30)), Kind::Narration).value();
    for (const std::string name : {"one", "another"}) play(write(name, lengthy), Kind::Effect);
    // Asked for last, behind two long effects, yet expected to be decoded first.
    play(write("brief", tone(0.1)), Kind::Effect);

    // What is set aside for a sound's decoding turns into what it decodes to: a little less for the brief
    // one, some MB less for a long one.
    const std::size_t setAside = speakers.decodedBytes();
    std::optional<std::size_t> firstDecoded;
    std::chrono::duration<double, std::milli> longest{};
    while (speakers.isDecoding()) {
        const auto start = std::chrono::steady_clock::now();
        speakers.takeFinished();
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start));
        // Only the first change counts, and its size tells which sound was finished: 0.1 seconds
        // take about 18 kB in all, so the brief one cannot reach the limit of 1 MiB checked below.
        if (!firstDecoded && speakers.decodedBytes() != setAside)
            firstDecoded = setAside - speakers.decodedBytes();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_LT(longest, std::chrono::milliseconds(20)) << "none waits for a decoding";
    EXPECT_LT(firstDecoded.value(), std::size_t{1} << 20) << "the brief one came first";
    speakers.stop(narration);
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(Speakers, StartANarrationAndAnEffectTogetherAsTheFirstSoundsOfAProgram) {
    const auto story = write("story", tone(0.5));
    const auto effect = write("effect", tone(0.2));
    int faults = 0;
    // Repeated because a clash between threads that are just starting would show only in some
    // runs.
    for (int run = 0; run < 200; ++run) {
        // Nothing has been played in the parent here, so each child opens audio for the first
        // time, as a new program would.
        const pid_t child = fork();
        if (child == 0) {
            desktop::Speakers own(diagnostics);
            // As a cue on a page's first frame comes before the page's own narration.
            own.play(*movie::openExisting(tree, effect), Kind::Effect);
            own.play(*movie::openExisting(tree, story), Kind::Narration);
            while (own.isDecoding()) {
                own.takeFinished();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            own.takeFinished();
            // Leaves without running destructors or the rest of the test run, so a child does not
            // clean up the folder that the parent still uses.
            _exit(diagnostics.str().empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by a signal, as in a crash, counts as a fault just like one that reported
        // an error.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++faults;
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace tests
