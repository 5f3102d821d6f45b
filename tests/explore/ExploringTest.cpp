// What the scenarios and explorations of the starter volume do that the playthrough cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "desktop/Speakers.h"
#include "explore/Explore.h"
#include "support/Course.h"

namespace tests {
namespace {

using Names = std::vector<std::string>;

// Each test drives a fresh Course, and the check in TearDown applies to all of them: an activity
// that behaves as expected but reports an error still fails.
class Exploring : public testing::Test {
protected:
    /// The activity, once its title has been heard.
    Screen open(int lesson, const std::string& movie) {
        Screen screen = course.open(lesson, movie);
        // Only "qingjing" has a title of its own here; any other movie name, "tanmi2" included,
        // waits for "TanMi_Title". Ending the title first keeps it out of the lists of playing
        // sounds that the tests compare.
        course.sounds.finish(movie == "qingjing" ? "Qingjing_Title" : "TanMi_Title");
        course.settle();
        return screen;
    }

    // Counts what is playing at this moment, so a sound that has ended gives 0 and one that
    // overlaps itself gives 2.
    long plays(const std::string& sound) { return std::ranges::count(course.sounds.playing(), sound); }

    void finish(const std::string& sound) {
        course.sounds.finish(sound);
        course.settle();
    }

    void TearDown() override { EXPECT_EQ(course.errors(), Names{}); }

    Course course;
};

// The delay runs from each tap on its own. With taps at 0 and 500 ms, "s_s1" is due at 1000 ms and
// "s_s2" at 1500 ms, where it takes the place of the first. The waits of 499 and 1 ms pin the
// first moment exactly.
TEST_F(Exploring, Lesson6SpeaksASecondAfterEachTapEvenAcrossARestart) {
    const Screen page = open(6, "tanmi1");
    page.click("a1");
    course.wait(500ms);
    page.click("a2");
    finish("sond");
    course.wait(499ms);
    EXPECT_EQ(plays("s_s1"), 0);
    course.wait(1ms);
    EXPECT_EQ(plays("s_s1"), 1);
    course.wait(500ms);
    EXPECT_EQ(plays("s_s1"), 0);
    EXPECT_EQ(plays("s_s2"), 1);

    // A restart stops what is sounding but leaves the speech of an earlier tap pending, so "s_s1"
    // is still heard a second later.
    page.click("a1");
    page.restart();
    EXPECT_EQ(course.sounds.playing(), Names{}) << "the restart silences its own click too";
    course.wait(1s);
    EXPECT_EQ(course.sounds.playing(), Names{"s_s1"});
}

TEST_F(Exploring, Lessons11And16ShowTheirPicturesHalfASecondLateEvenAcrossARestart) {
    for (const int lesson : {11, 16}) {
        SCOPED_TRACE(lesson);
        const Screen page = open(lesson, "tanmi1");
        const Point home = page.positionOf("b1");
        page.click("a1");
        course.wait(500ms);
        // Only lesson 11's picture is moved, so there the last check shows that the restart brings
        // it home; for lesson 16 it shows that the picture stayed where it was.
        if (lesson == 11) page.drag("b1", Point{300, 300});

        // The restart falls inside the half second, so the picture is hidden at first and then
        // appears although nothing was tapped after the restart.
        page.click("a1");
        page.restart();
        course.wait(499ms);
        EXPECT_FALSE(page["b1"].visible);
        course.wait(1ms);
        EXPECT_TRUE(page["b1"].visible);
        EXPECT_EQ(page.positionOf("b1"), home);
    }
}

// Finishing "s_qw" ends one round of the loop. A count of 1 afterwards means that the next round
// has begun, and that no second copy runs beside it.
TEST_F(Exploring, TheAmbientLoopGoesOnUntilAllSoundsAreStopped) {
    const Screen exploration = open(12, "tanmi1");
    exploration.restart();
    exploration.click("btnIntro");
    finish("s_qw");
    EXPECT_EQ(plays("s_qw"), 1) << "neither the narration nor a restart stops it";

    for (const int lesson : {12, 15, 18}) {
        SCOPED_TRACE(lesson);
        const Screen scene = open(lesson, "qingjing");
        finish("s_qw");
        EXPECT_EQ(plays("s_qw"), 1);
        // Two clicks on the button end the loop here, while a single one left it running in the
        // exploration above. The finish that follows gives a surviving loop its chance to begin
        // again, so the 0 means that it is really over.
        scene.click("btnIntro");
        scene.click("btnIntro");
        finish("s_qw");
        EXPECT_EQ(plays("s_qw"), 0);
    }
}

// A second click on the guide breaks off the voice, and the story must then stay still even when
// the voice's end is signalled. A restart during the voice does not break it off: its end still
// sends the story to "f1" and the guide to frame 2.
TEST_F(Exploring, TheGuideStartsTheStoryOnlyWhenHeardToItsEnd) {
    const Screen scene = open(10, "qingjing");
    scene.click("yindao");
    scene.click("yindao");
    finish("s_qj1");
    EXPECT_FALSE(scene["mc"].isPlaying());

    scene.click("yindao");
    scene.restart();
    finish("s_qj1");
    EXPECT_TRUE(scene["mc"].isPlaying());
    EXPECT_EQ(scene["mc"].currentLabel(), "f1");
    EXPECT_EQ(scene["yindao"].currentFrame(), 2);
}

TEST(UnheardGuide, StartsTheStoryAsIfItHadBeenHeard) {
    const std::string voice = "Volume5/lession10/Sounds/qingjing/s_qj1.mp3";
    struct Case {
        std::string what;
        std::string audioDriver;
        std::optional<std::string> voiceBytes;  ///< None for a voice that is missing.
        Names errors;
    };
    // Only the broken voice is expected among the course's errors. A missing device and a missing
    // file pass without one, and the story has to start in all three cases.
    const std::vector<Case> cases{
        {"with no sound device", "none-such", "", {}},
        {"with the voice broken",
         "dummy",
         "ID3 and nothing more",
         {"error: " + voice + ": the sound is not an MP3 file"}},
        {"with the voice missing", "dummy", std::nullopt, {}},
    };
    for (const auto& [what, driver, voiceBytes, errors] : cases) {
        SCOPED_TRACE(what);
        const TempContent content;
        std::filesystem::copy(starterVolume(), content.root(), std::filesystem::copy_options::recursive);
        // Bytes, where a case has some, overwrite the copied voice, and a case without a value
        // removes it. Otherwise the volume's own file stays. All of this happens in a temporary
        // copy, so the starter volume itself is not touched.
        if (voiceBytes && !voiceBytes->empty()) content.write(voice, *voiceBytes);
        if (!voiceBytes) std::filesystem::remove(content.root() / voice);
        // SDL takes its audio driver from this variable when it opens audio, so it has to be set
        // before the speakers are made.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        std::ostringstream diagnostics;
        desktop::Speakers speakers(diagnostics);
        Course course(content.root(), speakers);

        const Screen scene = course.open(10, "qingjing");
        Clip& story = scene["mc"];
        scene.click("yindao");
        course.tick();
        EXPECT_TRUE(story.isPlaying());
        EXPECT_EQ(story.currentLabel(), "f1");
        // The story moves one frame per tick, so ten ticks after any frame n it must stand at n +
        // 10. Merely being at "f1" would not show that it runs on.
        const int flying = story.currentFrame();
        course.tick(10);
        EXPECT_EQ(story.currentFrame(), flying + 10) << "the birds fly";
        EXPECT_EQ(course.errors(), errors);
    }
    // The environment belongs to the whole process; left in place, the last driver would also
    // apply to tests that run later.
    unsetenv("SDL_AUDIODRIVER");
}

// The two halves start at the same x and move apart by `step` per tick: after two ticks in
// "qingjing", b1 is 60 to the left and c1 60 to the right.
TEST_F(Exploring, OnePairAtATimeSlidesApart) {
    for (const auto& [movie, step] : {std::pair("qingjing", 30), std::pair("tanmi1", 15)}) {
        SCOPED_TRACE(movie);
        const Screen page = open(7, movie);
        const double start = page["b1"].x;
        page.click("a1");
        course.tick(2);
        EXPECT_EQ(page["b1"].x, start - 2 * step);
        EXPECT_EQ(page["c1"].x, start + 2 * step);

        // Tapped while the first pair is still sliding, the second sends it back to its start. No
        // callback may be waiting after two seconds, which shows that the slide ends its own
        // timer.
        page.click("a2");
        course.wait(2s);
        EXPECT_EQ(page["b1"].x, start);
        EXPECT_EQ(page["b2"].x, 1200);
        EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
    }
}

TEST_F(Exploring, CloudsDriftAndStartOver) {
    for (const char* movie : {"qingjing", "tanmi1"}) {
        Clip& cloud = open(26, movie)["c3"];
        // Placed just before the turning point to save over a thousand ticks. The cloud moves 2
        // per tick, and the step that would bring it from 2098 to 2100 puts it back at 0.
        cloud.x = 2096;
        course.tick();
        EXPECT_EQ(cloud.x, 2098);
        course.tick();
        EXPECT_EQ(cloud.x, 0);
    }
}

// The caption is still there after 43 ticks and gone at the 44th. The 300 ticks after that would
// carry a running clip far beyond frame 258, so standing there means that it stopped.
TEST_F(Exploring, Lesson10sClipHidesItsCaptionAndStopsByItself) {
    const Screen page = open(10, "tanmi1");
    page.click("a1");
    course.tick(43);
    EXPECT_TRUE(page["c1"].visible);
    course.tick();
    EXPECT_FALSE(page["c1"].visible);
    course.tick(300);
    EXPECT_EQ(page["b1"].currentFrame(), 258);
}

TEST(LibraryClasses, Lesson10sClipIsPlainInAnyOtherMovie) {
    stage::Catalogue catalogue;
    explore::bindHotspotExplorations(catalogue);
    Playground ground(R"({"library": {"元件7_1": {"frames": 400}}, "root": {"children": [
                             {"name": "b1", "class": "元件7_1"}]}})",
                      catalogue);
    // From frame 1, 301 ticks lead to 302, well past the 258 at which lesson 10's clip halts. The
    // class name alone must therefore not bring that behaviour along.
    ground.player.tick(301);
    EXPECT_EQ(ground.screen["b1"].currentFrame(), 302);
    EXPECT_EQ(ground.player.errors(), Names{});
}

TEST_F(Exploring, Lesson24KeepsItsCoverDirectlyBehindOrInFront) {
    const Screen page = open(24, "tanmi1");
    // The restart is pressed twice running, and a1 is followed by a2, because repeating a state
    // must not move the cover a further step. The difference of the indexes has to be exactly 1 or
    // -1, with nothing in between.
    for (const std::string control : {"a1", "a2", "btnRestart", "btnRestart", "a2"}) {
        page.click(control);
        EXPECT_EQ(page.root().indexOf(page["hehua"]) - page.root().indexOf(page["mc"]),
                  control == "btnRestart" ? 1 : -1);
    }
}

TEST_F(Exploring, ANewNarrationCutsOffTheLastAndSomeRestartsAreSilent) {
    const Screen coins = open(28, "tanmi1");
    coins.click("a1");
    coins.click("a2");
    // Both clicks go on side by side, but of the narrations only that of the second tap is left.
    EXPECT_EQ(course.sounds.playing(), (Names{"sond", "sond", "s_hw2"}));

    for (const auto& [lesson, movie, button] :
         {std::tuple(5, "qingjing", "btnT0"), std::tuple(23, "tanmi1", "btnT1"),
          std::tuple(25, "tanmi1", "btn0")}) {
        const Screen page = open(lesson, movie);
        page.click(button);
        page.restart();
        // One sum serves all three activities: it is 0 only if none of these sounds is playing
        // after the restart.
        EXPECT_EQ(plays("Sd_DJ") + plays("Qingjing_Sd1") + plays("TanMi1_Sd1"), 0) << lesson;
    }
}

TEST_F(Exploring, EveryTapOnAMonthSaysItsName) {
    const Screen page = open(26, "tanmi1");
    page.click("a1");
    // The name is taken from what the first tap plays, so the test does not depend on which month
    // a1 stands for. Exactly one sound also means that no click accompanies it.
    const Names first = course.sounds.playing();
    ASSERT_EQ(first.size(), 1U);
    finish(first.front());
    page.click("a1");
    EXPECT_EQ(course.sounds.playing(), Names{}) << "the month still shows";
    // A tap while the month shows stays silent; once these four seconds have passed, a tap speaks
    // the same name again.
    course.wait(4s);
    page.click("a1");
    EXPECT_EQ(course.sounds.playing(), first);
}

TEST_F(Exploring, AnOpenStickerPanelLeavesTheSentenceAndEveryButtonInReach) {
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        const Screen page = open(lesson, "tanmi2");
        page.click("btnMenu");
        const auto panel = page["panelHost/bg"].screenBox();
        ASSERT_TRUE(panel);
        // The sentence ends at y 134; the panel keeps below it and off the screen's edges.
        EXPECT_GT(panel->y, 140);
        EXPECT_LT(panel->right(), 1912);
        EXPECT_LT(panel->bottom(), 1072);
        for (const std::string button :
             {"btnReturn", "btnIntro", "btnMenu", "btnRotate", "btnRestart", "btnPrev"}) {
            // Only the boards that turn a sticker by a step that shows have a turn button.
            if (button == "btnRotate" && !page.root().findChild(button)) continue;
            EXPECT_TRUE(page.reach(page[button])) << button;
        }
        for (const auto& node : page["panelHost"].children()) {
            const auto* sticker = dynamic_cast<const Clip*>(node.get());
            if (!sticker || !sticker->name.starts_with("btn")) continue;
            const auto box = sticker->screenBox();
            ASSERT_TRUE(box);
            // Two opposite corners inside the panel put the whole upright box inside it.
            EXPECT_TRUE(panel->contains({box->x, box->y}) && panel->contains({box->right(), box->bottom()}))
                << sticker->name;
            EXPECT_GE(std::min(box->width, box->height), 56) << sticker->name;
            EXPECT_TRUE(page.reach(*sticker)) << sticker->name;
        }
    }
}

TEST_F(Exploring, AStickerBoardsTurnButtonTurnsTheLastStickerSoThatItShows) {
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        const Screen page = open(lesson, "tanmi2");
        if (!page.root().findChild("btnRotate")) continue;
        page.click("btnMenu");
        page.drag("panelHost/btn0", Point{700, 600});
        // The sticker just laid is the last child of "host", which is also the one that the turn
        // button must act on.
        const Clip& laid = *dynamic_cast<const Clip*>(page["host"].children().back().get());
        page.click("btnRotate");
        // The absolute value accepts a turn in either direction.
        EXPECT_GE(std::abs(laid.rotation), 15);
    }
}

TEST_F(Exploring, NothingOutlivesItsActivity) {
    struct Case {
        int lesson;
        std::string movie;
        std::string tapped;
    };
    const std::vector<Case> cases{{6, "tanmi1", "a1"},         {7, "tanmi1", "a1"},   {11, "tanmi1", "a1"},
                                  {12, "tanmi1", "a1"},        {16, "tanmi1", "a1"},  {26, "tanmi1", "a1"},
                                  {10, "qingjing", "yindao"},  {7, "qingjing", "a1"}, {15, "qingjing", "a1"},
                                  {26, "qingjing", "btnIntro"}};
    // Each tap leaves something under way, such as a delayed sound, a slide or a loop, and the
    // activity is left at once. Explorations are left by both buttons, scenes only by "btnReturn",
    // which makes 16 runs.
    for (const auto& [lesson, movie, tapped] : cases) {
        for (const std::string exit : {"btnReturn", "btnNext"}) {
            if (movie == "qingjing" && exit == "btnNext") continue;
            SCOPED_TRACE(testing::Message() << lesson << ' ' << movie << ' ' << exit);
            const Screen page = open(lesson, movie);
            page.click(tapped);
            page.click(exit);
            finish("Sd_DJ");
            EXPECT_TRUE(page.isGone());
            EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
            // Longer than the delays of half a second and a second tested above, so a sound that
            // was still due would be heard by now.
            course.wait(2s);
            EXPECT_EQ(course.sounds.playing(), Names{});
        }
    }
}

}  // namespace
}  // namespace tests
