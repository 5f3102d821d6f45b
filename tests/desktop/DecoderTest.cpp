#include "desktop/Decoder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/sched.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Drawing.h"
#include "desktop/Launch.h"
#include "desktop/Painter.h"
#include "desktop/Pictures.h"
#include "movie/ContentTree.h"
#include "support/Course.h"
#include "support/FakeDecoder.h"
#include "support/Fixture.h"
#include "support/Process.h"
#include "support/RealTime.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t red = 0xFFFF0000;

/// Pictures read and drawn by a decoder that answers each file as its first word says.
class HostileDecoder : public testing::Test {
protected:
    ~HostileDecoder() override {
        std::filesystem::remove(nextStartOf(getpid()));
        std::filesystem::remove(startsOf(getpid()));
    }

    /// The decoders started since the last restart.
    int starts() {
        std::ifstream log(startsOf(getpid()));
        int count = 0;
        for (std::string line; std::getline(log, line);) ++count;
        return count;
    }

    /// Of a movie of its own, unless it is given the time of one.
    std::shared_ptr<const stage::Picture> open(const std::string& name, const std::string& bytes,
                                               stage::PictureSource::Budget timeLeft = movieTime()) {
        std::ofstream(content.root() / name, std::ios::binary) << bytes;
        return pictures.open(*tree.open(name), {}, timeLeft);
    }

    static stage::PictureSource::Budget movieTime() {
        return std::make_shared<stage::PictureSource::Duration>(10s);
    }

    std::vector<std::string> lines() {
        std::vector<std::string> all;
        std::istringstream text(diagnostics.str());
        for (std::string line; std::getline(text, line);) all.push_back(line);
        diagnostics.str("");
        return all;
    }

    /// A movie whose root shows each of `files`.
    void writeMovie(const std::string& name, const std::vector<std::string>& files) {
        std::string children;
        for (const std::string& file : files)
            children += std::string(children.empty() ? "" : ", ") + R"({"picture": ")" + file + "\"}";
        content.write(name, R"({"root": {"children": [)" + children + "]}}");
    }

    /// A movie of `count` pictures, each answered as `mode` says. Gives their files.
    std::vector<std::string> writeMovieOf(const std::string& name, int count, const std::string& mode) {
        std::vector<std::string> files;
        for (int file = 0; file < count; ++file) {
            files.push_back(std::to_string(file) + ".svg");
            content.write(files.back(), mode + " " + files.back());
        }
        writeMovie(name, files);
        return files;
    }

    TempContent content;
    std::ostringstream diagnostics;
    desktop::Pictures pictures{FAKE_DECODER, diagnostics};
    movie::ContentTree tree{content.root(), pictures};
};

TEST_F(HostileDecoder, EachWrongReplyCostsAtMostOneLineAndTheNextPictureDraws) {
    struct Case {
        std::string mode;
        std::string refusal;       ///< Of the picture as it is read, if any.
        std::string drawingFault;  ///< Of the one line that drawing it gives, if any.
    };
    const std::vector<Case> cases{
        {"nan", "a size out of range"},
        {"negative", "a size out of range"},
        {"huge", "a size out of range"},
        {"longReason", "makes no sense"},
        {"endlessReason", "makes no sense"},
        {"forgedLine", "makes no sense"},
        {"garbled", "makes no sense"},
        {"starved", "needs more memory than the picture decoder has"},
        {"starvedWithReason", "makes no sense"},
        {"outOfTurn", "answers out of turn"},
        {"late", "takes too long to read"},
        {"exit", "brings down its decoder"},
        {"twice", "answers out of turn"},
        {"shrinks"},
        {"grows"},
        {"drawNan", "", "makes no sense"},
        {"drawLate", "", "takes too long to draw"},
        {"drawExit", "", "brings down its decoder"},
        {"drawStrangeReason", "", ": ?2J ?gnp.live ?"},
        {"drawStarved", "", "needs more memory than the picture decoder has"},
    };
    int files = 0;
    for (const auto& [mode, refusal, drawingFault] : cases) {
        SCOPED_TRACE(mode);
        const std::string name = mode + "\n" + std::to_string(++files) + ".svg";
        if (!refusal.empty()) {
            EXPECT_THAT([&] { open(name, mode); },
                        testing::ThrowsMessage<stage::ContentError>(testing::AllOf(
                            testing::HasSubstr(refusal), testing::Not(testing::HasSubstr("\n")))));
        } else {
            // Drawn larger than on trial.
            const auto picture = open(name, mode);
            const auto drawn = pixelsOf(drawnAt(*picture, {20, 20}));
            if (drawingFault.empty()) {
                EXPECT_THAT(drawn, testing::Each(red));
            } else {
                const auto said = lines();
                ASSERT_EQ(said.size(), 1U);
                EXPECT_THAT(said[0],
                            testing::StartsWith("error: " + mode + "?" + std::to_string(files) + ".svg: "));
                EXPECT_THAT(said[0], testing::HasSubstr(drawingFault));
                // The verdict stands, and costs no more.
                drawnAtItsSize(*picture);
                EXPECT_TRUE(picture->isDrawnAt({0.5, 0.5}));
            }
        }
        EXPECT_THAT(lines(), testing::IsEmpty());
        EXPECT_THAT(pixelsOf(drawnAtItsSize(*open("next.svg", "sound " + std::to_string(files)))),
                    testing::Each(red));
        EXPECT_THAT(lines(), testing::IsEmpty());
    }
}

TEST_F(HostileDecoder, APictureThatBecomesTooSlowToDrawKeepsItsLastDrawing) {
    const auto picture = open("tiring.svg", "tiring");
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {10, 10})), testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
    // Too slow twice, and then never asked for again: the last drawing is stretched, at once.
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {40, 40})), testing::Each(red));
    EXPECT_THAT(lines(), testing::ElementsAre("error: tiring.svg: the picture takes too long to draw"));
    const auto began = std::chrono::steady_clock::now();
    for (double side = 41; side < 80; ++side)
        EXPECT_THAT(pixelsOf(drawnAt(*picture, {side, side})), testing::Each(red));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
    EXPECT_THAT(lines(), testing::IsEmpty());
}

/// The bytes that the memory shared with the decoder takes, whatever the pages it holds.
std::size_t sharedMemoryBytes() {
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        if (!std::filesystem::read_symlink(descriptor, gone).string().starts_with("/memfd:pictures"))
            continue;
        struct stat status {};
        if (stat(descriptor.path().c_str(), &status) == 0)
            return static_cast<std::size_t>(status.st_blocks) * 512;
    }
    return 0;
}

TEST_F(HostileDecoder, KeepsNoneOfTheSharedMemoryThatADrawingDoesNotNeed) {
    const auto picture = open("hoards.svg", "hoards");
    EXPECT_THAT(pixelsOf(drawnAtItsSize(*picture)), testing::Each(red));
    // What is left is the little that the decoder makes ready as it starts, and the drawing.
    EXPECT_THAT(sharedMemoryBytes(), testing::AllOf(testing::Gt(0U), testing::Le(decoding::readyBytes)));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, AMovieOfSlowPicturesIsRefusedOnceItsTimeIsUp) {
    writeMovieOf("slow.json", 20, "sleepy");
    EXPECT_THAT([&] { tree.movie("slow.json"); },
                testing::ThrowsMessage<stage::ContentError>(
                    testing::AllOf(testing::HasSubstr("the movie's pictures take more than 10 s to read"),
                                   testing::Not(testing::HasSubstr("children[19]")))));
}

TEST_F(HostileDecoder, APageOfPicturesSlowToDrawWaitsNoLongerThanItsTimeHoweverOftenItIsOpened) {
    const auto files = writeMovieOf("slow.json", 20, "slowDraw");
    const auto began = Clock::now();
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_THAT([&] { tree.movie("slow.json"); },
                    testing::ThrowsMessage<stage::ContentError>(
                        testing::HasSubstr("the movie's pictures take more than 10 s to read")));
    }
    EXPECT_LT(Clock::now() - began, 11s);
    // Another movie has time of its own, and finds the pictures that were read.
    writeMovie("fewer.json", {files.begin(), files.begin() + 3});
    EXPECT_NO_THROW(tree.movie("fewer.json"));
}

/// Tells the decoder that `pictures` starts next how to start, and ends the one that runs, if any.
void restart(const std::string& how) {
    std::ofstream(nextStartOf(getpid())) << how;
    std::filesystem::remove(startsOf(getpid()));
    ASSERT_LE(decoders().size(), 1U);
    if (decoders().empty()) return;
    const pid_t decoder = decoders().front();
    kill(decoder, SIGKILL);
    // It is gone once the player could notice: its socket is closed.
    const auto isGone = [&] {
        std::ifstream status("/proc/" + std::to_string(decoder) + "/stat");
        std::string pid, name, state;
        return !(status >> pid >> name >> state) || state == "Z";
    };
    while (!isGone()) std::this_thread::sleep_for(1ms);
}

TEST_F(HostileDecoder, ADecoderThatIsStartedAgainAndNeverSaysItIsReadyCostsAMovieNoMoreThanItsTime) {
    const auto first = open("first.svg", "sound 1");
    restart("silent");
    writeMovie("menu.json", {"first.svg", "new.svg"});
    content.write("new.svg", "sound 2");
    const auto began = Clock::now();
    EXPECT_THAT([&] { tree.movie("menu.json"); },
                testing::ThrowsMessage<stage::ContentError>(
                    testing::HasSubstr("the movie's pictures take more than 10 s to read")));
    EXPECT_LT(Clock::now() - began, 11s);
    // The movie's time was spent, but no picture is blamed.
    EXPECT_THAT(lines(),
                testing::ElementsAre("The picture decoder is slow to start; Lumerind waits for it."));
}

TEST_F(HostileDecoder, TwoQuickDeathsOfTheDecoderLeaveEveryPictureDrawn) {
    const auto picture = open("cross.svg", "sound");
    // One dies while it has nothing to do, and the next as it is given its first order.
    restart("dies");
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {20, 20})), testing::Each(red));
    restart("");
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {30, 30})), testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, ADecoderThatCantBeConfinedIsNamedOnceAndNeverStartedAgain) {
    const auto first = open("first.svg", "sound 1");
    restart("unconfined");
    for (const char* name : {"second.svg", "third.svg"}) {
        EXPECT_THAT([&] { open(name, "sound"); },
                    testing::ThrowsMessage<stage::ContentError>(
                        testing::HasSubstr("the picture decoder can't be confined")));
    }
    EXPECT_THAT(lines(),
                testing::ElementsAre("The picture decoder can't be confined, so no picture is drawn: "
                                     "Landlock: Invalid argument."));
    EXPECT_THAT(decoders(), testing::IsEmpty());
}

/// Draws `picture` for a screen as the painter does, onto a surface of `size`.
desktop::Artwork::Drawn drawnForAScreen(const stage::Picture& picture, stage::Size size, bool isStill,
                                        std::vector<std::uint32_t>& pixels) {
    const desktop::Surface drawn =
        desktop::makeSurface(static_cast<int>(size.width), static_cast<int>(size.height));
    const desktop::Context context = desktop::contextOn(drawn);
    cairo_scale(context.get(), size.width, size.height);
    cairo_translate(context.get(), 0.5, 0.5);
    const auto result = dynamic_cast<const desktop::PictureFile&>(picture).drawBy(
        context.get(), Clock::now() + desktop::Painter::aboutAFrame, isStill);
    cairo_surface_flush(drawn.get());
    pixels = pixelsOf(drawn);
    return result;
}

TEST_F(HostileDecoder, OnceAMovieIsShownNoScreenWaitsOnAPictureThatComesLaterInIt) {
    using Drawn = desktop::Artwork::Drawn;
    const auto timeLeft = movieTime();
    const auto backdrop = open("backdrop.svg", "sound", timeLeft);
    const auto hint = open("hint.svg", "slowDraw", timeLeft);
    std::vector<std::uint32_t> pixels;
    // Its first screen waits for what it shows.
    EXPECT_EQ(drawnForAScreen(*backdrop, {20, 20}, false, pixels), Drawn::Whole);
    for (int screen = 0; screen < 3; ++screen) {
        const auto began = Clock::now();
        drawnForAScreen(*hint, {40, 40}, screen > 0, pixels);
        EXPECT_LT(Clock::now() - began, 200ms);
    }
    waitUntil("the hint is drawn", [&] {
        return drawnForAScreen(*hint, {40, 40}, true, pixels) == Drawn::Whole;
    });
    EXPECT_THAT(pixels, testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, ADecoderLostAsAShownScreenMovesHoldsUpOnlyTheMovieThatWaitsForIt) {
    const auto timeLeft = movieTime();
    const auto title = open("title.svg", "sound 1", timeLeft);
    const auto card = open("card.svg", "sound 2", timeLeft);
    std::vector<std::uint32_t> pixels;
    drawnForAScreen(*title, {10, 10}, false, pixels);
    restart("silent");
    // A card moves in, and is drawn at a new size on each screen.
    const auto began = Clock::now();
    for (int screen = 0; screen < 20; ++screen) {
        const auto screenBegan = Clock::now();
        drawnForAScreen(*card, {20.0 + screen, 20.0 + screen}, false, pixels);
        EXPECT_LT(Clock::now() - screenBegan, 200ms);
    }
    writeMovie("menu.json", {"menu.svg"});
    content.write("menu.svg", "sound 3");
    EXPECT_THAT([&] { tree.movie("menu.json"); },
                testing::ThrowsMessage<stage::ContentError>(
                    testing::HasSubstr("the movie's pictures take more than 10 s to read")));
    EXPECT_LT(Clock::now() - began, 11s);
}

/// Draws `picture` at `size` for screen after screen, each of which may take about a frame, for `time`.
void drawnForScreens(const stage::Picture& picture, stage::Size size, Clock::duration time) {
    std::vector<std::uint32_t> pixels;
    for (const auto until = Clock::now() + time; Clock::now() < until;) {
        const auto began = Clock::now();
        drawnForAScreen(picture, size, true, pixels);
        ASSERT_LT(Clock::now() - began, 200ms);
    }
}

TEST_F(HostileDecoder, APictureReadAgainInANewDecoderIsTriedAsAtFirstAndJudged) {
    // Slow to read only at its own size, it is read and tried at the size at which it is shown.
    content.write("large.svg", "slowAtOwnSize");
    const auto large = pictures.open(*tree.open("large.svg"), {20, 20}, movieTime());
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(drawnForAScreen(*large, {20, 20}, false, pixels), desktop::Artwork::Drawn::Whole);
    restart("");
    drawnForScreens(*large, {30, 30}, 1s);
    EXPECT_EQ(drawnForAScreen(*large, {30, 30}, true, pixels), desktop::Artwork::Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(red));
    EXPECT_EQ(starts(), 1);
    EXPECT_THAT(lines(), testing::IsEmpty());

    // A read again that fails is an attempt that failed.
    const auto picture = open("picture.svg", "sound");
    drawnForAScreen(*picture, {10, 10}, false, pixels);
    restart("every readsLate");
    drawnForScreens(*picture, {20, 20}, 6s);
    EXPECT_THAT(lines(), testing::ElementsAre("error: picture.svg: the picture takes too long to read"));
    EXPECT_LE(starts(), 3);
}

TEST_F(HostileDecoder, AReplyOrAGreetingThatTricklesIsHeldToTheFrameOrToTheMoviesTime) {
    const auto picture = open("picture.svg", "sound");
    std::vector<std::uint32_t> pixels;
    drawnForAScreen(*picture, {10, 10}, false, pixels);
    restart("every trickles");
    // Drawn in the end, though each screen waits only about a frame.
    drawnForScreens(*picture, {20, 20}, 8s);
    EXPECT_EQ(drawnForAScreen(*picture, {20, 20}, true, pixels), desktop::Artwork::Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());

    writeMovieOf("menu.json", 8, "sound");
    const auto began = Clock::now();
    EXPECT_THAT([&] { tree.movie("menu.json"); },
                testing::ThrowsMessage<stage::ContentError>(
                    testing::HasSubstr("the movie's pictures take more than 10 s to read")));
    EXPECT_LT(Clock::now() - began, 11s);
}

TEST_F(HostileDecoder, AnOrderThatTheDecoderDoesNotTakeIsHeldToTheFrame) {
    // Read again, it is more than the socket holds.
    const auto picture = open("large.svg", "sound" + std::string(4 << 20, ' '));
    std::vector<std::uint32_t> pixels;
    drawnForAScreen(*picture, {10, 10}, false, pixels);
    restart("every deaf");
    drawnForScreens(*picture, {20, 20}, 6s);
    EXPECT_THAT(lines(), testing::ElementsAre("error: large.svg: the picture takes too long to read"));
}

TEST_F(HostileDecoder, ADecoderThatCantBeKeptStartsNoStormAndCostsOneLine) {
    const auto picture = open("picture.svg", "sound");
    const auto other = open("other.svg", "sound");
    std::vector<std::uint32_t> pixels;
    drawnForAScreen(*picture, {10, 10}, false, pixels);
    drawnForAScreen(*other, {10, 10}, false, pixels);
    // Stopped for what it says after each reply, it costs the picture an attempt each time.
    restart("every chatters");
    drawnForScreens(*picture, {20, 20}, 2s);
    EXPECT_THAT(lines(), testing::ElementsAre(testing::StartsWith("error: picture.svg: ")));
    EXPECT_LE(starts(), 3);

    // One that can't start is no picture's fault.
    restart("every garbles");
    drawnForScreens(*other, {20, 20}, 3s);
    EXPECT_THAT(lines(), testing::ElementsAre(
                             "The picture decoder can't be kept running; Lumerind draws no more pictures."));
    const int started = starts();
    EXPECT_LE(started, 5);
    drawnForScreens(*other, {30, 30}, 1s);
    EXPECT_EQ(starts(), started);
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, APictureSlowToDrawLeavesTheScreensOfAnAnimationOnTime) {
    // It is read and drawn once, at its own size, on trial.
    const auto picture = open("breathing.svg", "slowDraw");
    std::vector<std::uint32_t> pixels;
    using Drawn = desktop::Artwork::Drawn;
    const auto began = Clock::now();
    // A breathing scale: each screen wants it at a size that has not been drawn.
    for (int frame = 0; frame < 60; ++frame) {
        const double side = 130 + 20 * std::sin(frame / 5.0);
        const auto frameBegan = Clock::now();
        EXPECT_EQ(drawnForAScreen(*picture, {side, side}, false, pixels), Drawn::StandIn);
        EXPECT_LT(Clock::now() - frameBegan, 200ms);
        EXPECT_THAT(pixels, testing::Each(red));
    }
    EXPECT_LT(Clock::now() - began, 3s);
    // Once it rests, it is drawn there, and shown whole on a later screen.
    EXPECT_EQ(drawnForAScreen(*picture, {150, 150}, false, pixels), Drawn::StandIn);
    waitUntil("the drawing is ready", [&] {
        return drawnForAScreen(*picture, {150, 150}, true, pixels) == Drawn::Whole;
    });
    EXPECT_THAT(pixels, testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, APictureSlowToDrawIsHitAnywhereInItsBoxUntilItsHitAreaIsReady) {
    const auto picture = open("half.svg", "slowHalf");
    std::vector<std::uint32_t> pixels;
    EXPECT_EQ(drawnForAScreen(*picture, {10, 10}, false, pixels), desktop::Artwork::Drawn::Whole);
    // Its right half is clear, but its hit area takes a while to draw.
    const auto began = Clock::now();
    EXPECT_TRUE(picture->isDrawnAt({0.9, 0.5}));
    EXPECT_LT(Clock::now() - began, 500ms);
    waitUntil("the hit area is ready", [&] { return !picture->isDrawnAt({0.9, 0.5}); });
    EXPECT_TRUE(picture->isDrawnAt({0.1, 0.5}));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, ADrawingMadeOnTrialIsTheFirstOnScreenWhereItIsShownSoWhileAFewAreKept) {
    constexpr std::uint32_t blue = 0xFF0000FF;
    const auto openAt = [&](const std::string& name, stage::Size shown) {
        content.write(name, "redOnce");
        return pictures.open(*tree.open(name), shown, std::make_shared<stage::PictureSource::Duration>(10s));
    };
    using Drawn = desktop::Artwork::Drawn;
    std::vector<std::uint32_t> pixels;
    // Red is the trial's drawing, and blue one made again.
    const auto tried = openAt("tried.svg", {40, 40});
    EXPECT_EQ(drawnForAScreen(*tried, {40, 40}, false, pixels), Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(red));
    const auto larger = openAt("larger.svg", {40, 40});
    EXPECT_EQ(drawnForAScreen(*larger, {50, 50}, false, pixels), Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(blue));

    // Screens of them, of which only the latest few are kept, and counted by the pictures that keep them.
    std::vector<std::shared_ptr<const stage::Picture>> screens;
    for (int screen = 0; screen < 8; ++screen)
        screens.push_back(openAt(std::to_string(screen) + ".svg", {1920, 1080}));
    std::size_t bytes = 0;
    for (const auto& picture : screens) bytes += dynamic_cast<const desktop::PictureFile&>(*picture).bytes();
    EXPECT_GT(bytes, 3 * 1920 * 1080 * 4);
    EXPECT_LT(bytes, 5 * 1920 * 1080 * 4);
    EXPECT_EQ(drawnForAScreen(*screens.front(), {1920, 1080}, false, pixels), Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(blue));
    EXPECT_EQ(drawnForAScreen(*screens.back(), {1920, 1080}, false, pixels), Drawn::Whole);
    EXPECT_THAT(pixels, testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, AMovieOfManyLargeFilesIsRefused) {
    std::vector<std::string> files;
    for (int file = 0; file < 9; ++file) {
        files.push_back(std::to_string(file) + ".svg");
        content.write(files.back(), "sound" + std::string((16 << 20) - 6, ' '));
    }
    writeMovie("large.json", files);
    EXPECT_THAT([&] { tree.movie("large.json"); },
                testing::ThrowsMessage<stage::ContentError>(testing::HasSubstr(
                    "root.children[8].picture: the movie's picture files have more than 128 MiB")));
    writeMovie("fewer.json", {files.begin(), files.end() - 1});
    EXPECT_NO_THROW(tree.movie("fewer.json"));

    // One file under many names is kept once, and counts once.
    std::vector<std::string> links{files.front()};
    for (int link = 1; link < 9; ++link) {
        links.push_back("link" + std::to_string(link) + ".svg");
        std::filesystem::create_hard_link(content.root() / files.front(), content.root() / links.back());
    }
    writeMovie("links.json", links);
    EXPECT_NO_THROW(tree.movie("links.json"));
}

/// The exit status of a process forked to run `body`, which gives it.
int statusOfForked(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(body());
        } catch (...) {
            _exit(-1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A player that leaves its children to be reaped by the system loses a decoder that is killed at once, and
/// its number is free for the next process. The player may find the decoder gone only later, by then that of
/// another process, which must not be what it stops. Run as the first process of a namespace of its own,
/// where the next process can be given that number.
TEST(Decoder, IsStoppedByItsProcessNotItsNumber) {
    TempContent content;
    constexpr int unsupported = 77;
    const int status = statusOfForked([&] {
        if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return unsupported;
        return statusOfForked([&] {
            signal(SIGCHLD, SIG_IGN);
            std::ostringstream diagnostics;
            desktop::Pictures pictures(pictureDecoder(), diagnostics);
            movie::ContentTree tree(content.root(), pictures);
            const auto ring = pictures.open(*tree.open("ring.svg"), {},
                                            std::make_shared<stage::PictureSource::Duration>(10s));
            // The decoder was the first process started in the namespace after this one.
            const pid_t decoder = 2;
            if (kill(decoder, SIGKILL) != 0) return 2;
            while (kill(decoder, 0) == 0) std::this_thread::sleep_for(1ms);

            pid_t number = decoder;
            clone_args args{.exit_signal = SIGCHLD,
                            .set_tid = reinterpret_cast<std::uint64_t>(&number),
                            .set_tid_size = 1};
            // The number may be a little while free before the kernel gives it out again.
            pid_t other = -1;
            for (const auto until = std::chrono::steady_clock::now() + 2s;
                 (other = static_cast<pid_t>(syscall(SYS_clone3, &args, sizeof args))) < 0 &&
                 errno == EEXIST && std::chrono::steady_clock::now() < until;)
                std::this_thread::sleep_for(1ms);
            if (other == 0) {
                pause();
                _exit(0);
            }
            if (other != decoder) return unsupported;
            // The drawing finds the decoder gone, and draws in a new one.
            const bool isDrawn = ring->isDrawnAt({0.9, 0.5});
            const bool isOtherAlive = kill(other, 0) == 0;
            kill(other, SIGKILL);
            return isDrawn && isOtherAlive ? 0 : 1;
        });
    });
    if (status == unsupported) GTEST_SKIP() << "no namespaces of one's own here";
    EXPECT_EQ(status, 0);
}

/// Whether `process`, a child of this one, has ended within `time`. It is ended if not.
bool endsWithin(pid_t process, Clock::duration time) {
    for (const auto deadline = Clock::now() + time; Clock::now() < deadline;) {
        if (waitpid(process, nullptr, WNOHANG) == process) return true;
        std::this_thread::sleep_for(10ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return false;
}

/// What a player tells of itself as it starts its decoder.
struct Started {
    pid_t decoder = -1;
    int socket = -1;  ///< The player's end.
};

/// Whatever the decoder is doing, it goes when its player goes. A copy of the player's end of the socket
/// stays open here, as if the decoder were too busy to notice it closing.
TEST(Decoder, EndsWithItsPlayer) {
    for (const bool isServing : {true, false}) {
        // Most likely, a player killed at once is gone before its decoder can follow it.
        SCOPED_TRACE(isServing ? "once it serves" : "as it starts");
        int told[2];
        ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
        const pid_t player = forkPlayer([&](int decoderEnd, int playerEnd) {
            const int memory = memfd_create("pictures", MFD_CLOEXEC);
            const Started started{desktop::launchDecoder(pictureDecoder(), decoderEnd, memory), playerEnd};
            write(told[1], &started, sizeof started);
        });
        close(told[1]);
        Started started;
        ASSERT_EQ(read(told[0], &started, sizeof started), sizeof started);
        close(told[0]);
        ASSERT_GT(started.decoder, 0);
        // The C library's own declarations of these can't be linked from C++.
        const auto handle = static_cast<int>(syscall(SYS_pidfd_open, player, 0));
        const auto socket = static_cast<int>(syscall(SYS_pidfd_getfd, handle, started.socket, 0));
        ASSERT_GE(socket, 0);
        const timeval patience{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (isServing) {
            // It says that it is ready once it has passed its start.
            decoding::Reply greeting;
            ASSERT_EQ(recv(socket, &greeting, sizeof greeting, MSG_WAITALL), sizeof greeting);
        }
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        EXPECT_TRUE(endsWithin(started.decoder, 1s));
        close(socket);
        close(handle);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace tests
