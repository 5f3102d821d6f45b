/*
 * Plays the real program in a window on a virtual desktop and checks what it shows, says, writes
 * and returns. Most tests steer the twin, whose pointer actions reach the real window, and call
 * `agree` after a step to wait until both have come equally far. The tests of failed starts run
 * the program alone, as there is no window to compare. `expectCleanExit` ends many of the others
 * by way of the start screen.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Twins.h"
#include "support/Solution.h"

namespace tests {
namespace {

using namespace testing;

// The order matters: sound left over from before would count as the answer to `action`, so the
// recording must be silent and emptied first. `agree` comes last, because it ends the twin's
// sounds and waits for the real program to finish its own.
void expectHeard(Twins& twins, const std::function<void()>& action) {
    waitUntil("it is quiet", [&] { return twins.heard.endsInSilence(); });
    twins.heard.forget();
    action();
    waitUntil("it speaks", [&] { return twins.heard.hasSound(); });
    twins.agree();
}

// The exit button is on the start screen, so both must have arrived there before the click. The
// click reaches the real window through the twin's pointer.
void expectCleanExit(Twins& twins) {
    twins.twin.goHome();
    twins.agree();
    twins.twin.home().click("btnExit");
    EXPECT_EQ(twins.real.awaitExit(), 0) << PrintToString(twins.real.lines());
    EXPECT_THAT(twins.real.lines(), Each(Not(StartsWith("error:"))));
}

TEST(Window, ShowsAndSpeaksTheWayToALessonAndBack) {
    Twins twins(1920, 1080);
    const Screen home = twins.twin.home();
    home.click("mcIntro/btn");
    twins.agree();
    home.click("btnPage1");
    twins.agree();
    expectHeard(twins, [&] { home.click("btn8"); });
    expectHeard(twins, [&] { twins.twin.menu().click("mubiao"); });
    // The second part plays only when the first has been heard to its end.
    EXPECT_EQ(twins.real.lines().back(), "Volume5/lession23/Sounds/Caidan_Mubiao.mp3");
    expectCleanExit(twins);
}

TEST(Window, PlaysAWholeLesson) {
    Twins twins(1366, 768);
    std::vector<Verdict> verdicts;
    for (const Solution& page : solutionsOf(23)) {
        // Each page is solved; only one is failed as well, since feedback takes its real time.
        for (const Trial& trial : page.trials) {
            // With the trials Cheer, Fail, Fail on the first page, the first two are played and
            // the third is skipped, as a Fail is then among the verdicts. Later pages play just
            // their first trial.
            const bool isFirstFail =
                trial.expected == Verdict::Fail && !std::ranges::count(verdicts, Verdict::Fail);
            // The addresses are compared, so this asks whether it is the page's first trial, not
            // one equal to it.
            if (&trial != &page.trials.front() && !isFirstFail) continue;
            SCOPED_TRACE(page.page);
            const Screen screen = openPage(twins.twin, page);
            twins.agree();
            for (const Move& move : trial.moves) {
                play(twins.twin, screen, move);
                twins.agree();
            }
            // Nothing is judged here, so there is no feedback to wait for.
            if (trial.expected == Verdict::None) continue;
            verdicts.push_back(twins.check(screen));
            EXPECT_EQ(verdicts.back(), trial.expected);
        }
    }
    EXPECT_THAT(verdicts, IsSupersetOf({Verdict::Fail, Verdict::Cheer}));
    expectCleanExit(twins);
}

struct Fit {
    int width;
    int height;
    decoding::PixelRect stage;

    friend std::ostream& operator<<(std::ostream& out, const Fit& fit) {
        return out << fit.width << "x" << fit.height;
    }
};

class WindowOfSize : public TestWithParam<Fit> {};

// Finds the smallest rectangle around all pixels that aren't black, which is the stage as long as
// the bars are black and the picture reaches its edges. In a window 1366 wide, pixel 1366 is the
// first of the second row. The first lit pixel replaces the empty rectangle, and later ones widen
// it.
decoding::PixelRect litPartOf(const VirtualDesktop& desktop) {
    const Pixels pixels = desktop.screenshot();
    decoding::PixelRect lit;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        const decoding::PixelRect pixel{i % desktop.width, i / desktop.width, 1, 1};
        if (pixels[i] & colourBits) lit = lit.isEmpty() ? pixel : lit.united(pixel);
    }
    return lit;
}

/// Opens the first game of the lesson that begins with a drag, and presses what is to be dragged.
Screen pickUpACard(Course& course) {
    for (const Solution& page : solutionsOf(23)) {
        // `get_if` gives null as well when the first move is something other than a drag, so both
        // cases are skipped below.
        const auto* drag =
            page.page.starts_with("game") ? std::get_if<Drag>(&page.trials.at(0).moves.at(0)) : nullptr;
        if (!drag) continue;
        Screen game = openPage(course, page);
        std::visit([&](const auto& place) { game.press(place); }, drag->from);
        return game;
    }
    throw std::runtime_error("no game begins with a drag");
}

TEST_P(WindowOfSize, IsSharpAndCentredAndTakesThePointerWhereItIs) {
    Twins twins(GetParam().width, GetParam().height);
    EXPECT_EQ(litPartOf(twins.desktop), GetParam().stage);

    const Screen game = pickUpACard(twins.twin);
    for (const Point to : {Point{150, 200}, Point{1800, 950}}) {
        game.moveTo(to);
        // Without a card in hand, the pictures could agree without showing anything about
        // dragging.
        ASSERT_TRUE(twins.twin.stage().pointer().dragged());
        twins.agree();
    }
    game.release();
    twins.agree();
    expectCleanExit(twins);
}

// The stage keeps 16 to 9. A height of 768 allows a width of 1365.3, hence 1365 of 1366 pixels. A
// width of 1280 gives a height of 720, and the 304 rows left over are split into two bars of 152.
INSTANTIATE_TEST_SUITE_P(Window, WindowOfSize,
                         Values(Fit{1366, 768, {0, 0, 1365, 768}}, Fit{1920, 1080, {0, 0, 1920, 1080}},
                                Fit{1280, 1024, {0, 152, 1280, 720}}));

TEST(Window, EndsADragOnlyByThePrimaryButtonOrByLosingTheFocus) {
    Twins twins(1280, 1024);
    const Screen game = pickUpACard(twins.twin);
    // Sent to the real window alone: the right button and a turn of the wheel. The twin knows
    // nothing of them, so if they ended the drag, the card would stay behind in one picture and
    // not in the other.
    twins.desktop.xdotool({"click", "3", "click", "4"});
    game.moveTo({900, 500});
    twins.agree();

    // The stage is 1080 high, so 1200 lies below it, on the lower bar of this window. Letting go
    // there must end the drag too, and the move that follows must leave the card where it is.
    const Point onTheBar{700, 1200};
    game.moveTo(onTheBar);
    game.release();
    game.moveTo({900, 500});
    twins.agree();

    // Coming back also shows that what was hidden is put on the screen again.
    twins.twin.goHome();
    const Screen again = pickUpACard(twins.twin);
    again.moveTo({900, 500});
    twins.agree();
    // `getactivewindow` hands its window on to the commands after it, and `--sync` waits until
    // each has taken effect. Otherwise the window could be back before it had lost the focus.
    twins.desktop.xdotool({"getactivewindow", "windowminimize", "--sync", "windowactivate", "--sync"});
    // The twin has no window that could lose the focus, so its pointer is released by hand, where
    // it stands.
    twins.twin.stage().releasePointer(twins.twin.stage().pointer().position());
    again.moveTo({300, 300});
    twins.agree();
}

TEST(Window, PlaysOnWithoutAnAudioDeviceAndClosesOnRequest) {
    // These entries take precedence over the recording that `Twins` would set up, so nothing can
    // be heard in this test.
    Twins twins(1366, 768, {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "none-such"}});
    twins.twin.open(23, "game1");
    twins.agree();
    // The story that waits for the guide's voice goes on as if it had been heard.
    twins.twin.open(10, "qingjing").click("yindao");
    twins.agree();
    // Goes to the real window alone, as a request to close it and not through the exit button.
    twins.desktop.xdotool({"key", "alt+F4"});
    EXPECT_EQ(twins.real.awaitExit(), 0) << PrintToString(twins.real.lines());
    EXPECT_THAT(twins.real.lines(), Contains(StartsWith("No audio device")).Times(1));
}

TEST(Window, LeavesNothingBehindWhereTheUserHasNoRuntimeFolder) {
    const TempContent folder;
    // A folder of the test's own, so whatever is found in it at the end was left by the program.
    const std::filesystem::path temporary = folder.root() / "temporary";
    std::filesystem::create_directory(temporary);
    Twins twins(1366, 768,
                {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", temporary.string()}, {"SDL_AUDIODRIVER", ""}});
    expectCleanExit(twins);
    // The sound library would make a folder there, and a link to it among the user's settings.
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_FALSE(std::filesystem::exists(twins.desktop.folder() / "pulse"));
}

/// The processes that `parent` has started, from any of its threads.
std::vector<pid_t> childrenOf(pid_t parent) {
    // Linux lists children by the thread that started them, so one thread's list could miss the
    // decoder.
    std::vector<pid_t> children;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(parent) + "/task")) {
        std::ifstream listed(thread.path() / "children");
        for (pid_t child = 0; listed >> child;) children.push_back(child);
    }
    return children;
}

/// Whether `process` has ended, though nobody may have reaped it yet.
bool hasEnded(pid_t process) {
    // The file begins with the number, the name in brackets and the state, read here as words, so
    // the name must hold no space. `Z` is a process that has ended but isn't reaped; a file that
    // can't be read means that it is gone.
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string pid, name, state;
    return !(status >> pid >> name >> state) || state == "Z";
}

TEST(Window, TakesItsPictureDecoderAlongWhenItIsKilled) {
    Twins twins(1366, 768);
    // Asked before the kill, since orphans get another parent and would no longer be listed here.
    const std::vector<pid_t> decoders = childrenOf(twins.real.id());
    ASSERT_EQ(decoders.size(), 1U);
    // This signal can't be caught, so the program has no chance to stop its decoder, which must
    // end without being told.
    kill(twins.real.id(), SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!hasEnded(decoders.front()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(hasEnded(decoders.front()));
}

TEST(Window, DrawsItsPicturesWithoutStandardInputOrOutput) {
    // The shell takes the program's path as `$0`, closes descriptors 0 and 1, and becomes the
    // program through `exec`. Files or pipes opened next may get these two numbers, and pictures
    // must still arrive. Standard error stays open for the program's lines.
    Twins twins(1366, 768, {}, {"sh", "-c", R"(exec "$0" <&- >&-)", LUMERIND_PROGRAM});
    expectCleanExit(twins);
}

TEST(Window, SaysSoWhenItCannotShowTheStartMovie) {
    const std::filesystem::path built = std::filesystem::path(LUMERIND_PROGRAM).parent_path();
    const std::string broken =
        R"({"root": {"children": [{"picture": "scribble.svg", "width": 9, "height": 9}]}})";
    // With no content at all, and with a start movie that is there but shows a broken picture.
    for (const auto& [movie, fault] :
         {std::pair{std::string(), "error: Index.json: the file is missing"},
          {broken, R"(error: Index.json: root.children[0].picture: "scribble.svg": )"}}) {
        SCOPED_TRACE(fault);
        const TempContent folder;
        // Copied to an empty folder, the program looks for its content there and not beside the
        // built one.
        for (const char* program : {"lumerind", "lumerind-pictures"})
            copy_file(built / program, folder.root() / program);
        if (!movie.empty()) {
            folder.write("content/Index.json", movie);
            folder.write("content/scribble.svg", "not a picture");
        }
        Process program({folder.root() / "lumerind"}, {}, folder.root() / "log");
        EXPECT_EQ(program.awaitExit(), 1);
        // Exactly two lines are allowed, the cause before its consequence. The cause is compared
        // by its beginning, as the words after the picture's name are left open.
        EXPECT_THAT(
            program.lines(),
            ElementsAre(StartsWith(fault), AllOf(HasSubstr("can't show its start movie"),
                                                 EndsWith((folder.root() / "content/Index.json").string()))));
    }
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // A display that shows nothing, and none at all, as for a user logged in from afar.
    for (const Environment& environment :
         {Environment{{"SDL_VIDEODRIVER", "offscreen"}},
          Environment{
              {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", ""}}}) {
        const TempContent folder;
        Process program({LUMERIND_PROGRAM}, environment, folder.root() / "log");
        EXPECT_EQ(program.awaitExit(), 1);
        // One line and no more: a second message about the same failure would fail the test.
        EXPECT_THAT(program.lines(), ElementsAre(HasSubstr("no display")));
    }
}

}  // namespace
}  // namespace tests
