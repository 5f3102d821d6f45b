// What the playthrough of the starter volume cannot show of the practices.
#include <gtest/gtest.h>

#include <set>

#include "support/Course.h"
#include "support/Solution.h"

namespace tests {
namespace {

using Names = std::vector<std::string>;

/// The segments drawn on the page's own shapes.
std::size_t drawnLines(const Screen& page) {
    // Counts segments in the root's direct children only; lines inside a nested clip are left out.
    // The kind test is what makes the static_cast valid.
    std::size_t lines = 0;
    for (const auto& child : page.root().children()) {
        if (child->kind() == stage::Node::Kind::Shape)
            lines += static_cast<const stage::Shape&>(*child).segments().size();
    }
    return lines;
}

// Googletest builds a new fixture for each test, so no test sees the sounds, pages or callbacks of
// another course.
class Practising : public testing::Test {
protected:
    /// One of the two pages of lesson 16.
    Screen hostedPage(int number) {
        return openPage(course,
                        {.lesson = 16,
                         .page = "baobao" + std::to_string(number),
                         .via = number == 1 ? std::vector<Move>{} : std::vector<Move>{Click{"_next"}}});
    }

    // Runs after a failed ASSERT too, so an error the course recorded fails the test whatever else
    // happened.
    void TearDown() override { EXPECT_EQ(course.errors(), Names{}); }

    Course course;
};

TEST_F(Practising, EachLessonHasItsTitleAndItsKindOfIntroButton) {
    const std::set narrated{1, 5, 6, 12, 13, 14, 15, 23, 25};
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        SCOPED_TRACE(lesson);
        const Screen page = course.open(lesson, "baobao");
        EXPECT_EQ(course.sounds.playing(), Names{"Baobao_Title"});
        // Lesson 16 is held to the title check only.
        if (lesson == 16) continue;
        page.click("btnIntro");
        // Compares two truths, so a lesson outside the set fails if it does play the intro, just
        // as a listed one fails if it does not.
        EXPECT_EQ(course.sounds.playing() == Names{"Baobao_Intro"}, narrated.contains(lesson));
        page.click("btnIntro");
        EXPECT_EQ(course.sounds.playing(), Names{});
    }
}

TEST_F(Practising, ThePiecePressedLastTurnsEvenAfterARestart) {
    const Screen page = course.open(2, "baobao");
    // The first turn comes before any piece is pressed, the second turns a1. The restart sets a1
    // back to 0 but keeps a2 as the chosen piece, so the last turn brings a2 to 90.
    for (const char* name : {"btnRotate", "a1", "btnRotate", "a2", "btnRestart", "btnRotate"})
        page.click(name);
    EXPECT_EQ(page["a1"].rotation, 0);
    EXPECT_EQ(page["a2"].rotation, 90);
}

TEST_F(Practising, AFreePageHasNoVerdict) {
    const Screen page = course.open(14, "baobao");
    page["btnCheck"].addInstanceOf(page["btn0"]).moveTo({});  // Something to click on.
    EXPECT_EQ(page.check(), Verdict::None);
}

TEST_F(Practising, ALinkedItemClickedAgainGivesUpItsLineEvenWhereItHoldsAClip) {
    const Screen page = course.open(9, "baobao");
    page["a1"].addInstanceOf(page["a2"]).moveTo({});
    // The second click on a1 removes the line to b2 and leaves a1 glowing, ready for another
    // partner.
    for (const char* name : {"a1", "b2", "a1"}) page.click(name);
    EXPECT_TRUE(page["a1"].glow);
    EXPECT_EQ(drawnLines(page), 0U);

    // Seven clicks make four lines because a1 is still waiting from above. Pairs may start from
    // either side, as b2 with a2 and b4 with a4 show.
    for (const char* name : {"b1", "b2", "a2", "a3", "b3", "b4", "a4"}) page.click(name);
    EXPECT_EQ(drawnLines(page), 4U);
    EXPECT_EQ(page.check(), Verdict::Cheer);
}

TEST_F(Practising, AFilledOutlineRefusesAPiece) {
    const Screen page = course.open(8, "baobao");
    page.drag("a4", "b1");
    page.drag("a5", "b1");
    // An accepted piece is hidden, so visibility tells a4 from the refused a5, which stays where
    // it was dropped.
    EXPECT_FALSE(page["a4"].visible);
    EXPECT_TRUE(page["a5"].visible);
    EXPECT_EQ(page.positionOf("a5"), page.positionOf("b1"));
}

TEST_F(Practising, ARestartPutsLesson10sStoryOff) {
    const Screen page = course.open(10, "baobao");
    course.wait(1500ms);
    page.restart();
    // By now 3499 ms have passed since the opening but 1999 since the restart. Frame 1 therefore
    // shows that the two seconds are counted afresh, and one more millisecond completes them.
    course.wait(1999ms);
    EXPECT_EQ(page["mc1"].currentFrame(), 1);
    course.wait(1ms);
    EXPECT_TRUE(page["mc1"].isPlaying());
}

TEST_F(Practising, ALinkWaitsWithAGlowAndItsLineBlocksNoClick) {
    const Screen page = course.open(17, "baobao");
    page.click("a2");
    page.click("a1");
    EXPECT_FALSE(page["a2"].glow);
    EXPECT_TRUE(page["a1"].glow);
    page.click("b1");

    // Goes by position, not by name, so the line ending there would have its chance to take the
    // click. a1 gives up b1 again, which leaves a2 with b2 as the only link at the check.
    page.click(page.positionOf("a1"));
    EXPECT_TRUE(page["a1"].glow) << "clicked on the very end of the line";
    page.click("a2");
    page.click("b2");
    EXPECT_EQ(page.check(), Verdict::Cheer) << "items left unlinked don't count";
}

TEST_F(Practising, ThePenFollowsThePointerUntilItIsPutDown) {
    const Screen page = course.open(27, "baobao");
    const Point home = page.positionOf("pen");
    page.click("a2");
    page.click("pen");
    EXPECT_EQ(page["pen"].currentFrame(), 1) << "a colour chosen before does not show";

    page.moveTo(page.positionOf("b1"));
    course.tick();
    EXPECT_EQ(page.positionOf("pen"), page.positionOf("b1"));
    // The pen is at the pointer, so this click has to get past it to colour b1.
    page.click(page.positionOf("b1") + Point{44, -44});
    EXPECT_EQ(page["b1"].currentFrame(), 3) << "clicked through the pen";

    page.click("kuang");
    page.click("b2");
    EXPECT_EQ(page.positionOf("pen"), home);
    EXPECT_EQ(page["b2"].currentFrame(), 1);
    // A callback left over would show that the pen, though back home, was still being moved.
    EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
}

TEST_F(Practising, NoPieceOfLesson3VanishesOverEmptyGround) {
    const Screen page = course.open(3, "baobao");
    for (const std::string mode : {"b1", "b2"}) {
        page.click(mode);
        const auto piece = page["a1"].screenBox().value();
        // Grows into the rectangle around all visible boxes; the first one is united with itself.
        std::optional<stage::Rect> shown;
        for (int box = 1; box <= 5; ++box) {
            const Clip& clip = page.root().child("c", box);
            if (clip.visible) shown = clip.screenBox()->united(shown.value_or(*clip.screenBox()));
        }
        // Hidden boxes are tested too. Two opposite corners are enough, since piece and area are
        // both upright rectangles: a piece of 60 by 40 reaches 30 and 20 from its centre.
        for (int box = 1; box <= 5; ++box) {
            const Point point = page.root().child("c", box).position();
            const Point reach{piece.width / 2, piece.height / 2};
            EXPECT_TRUE(shown->contains(point - reach) && shown->contains(point + reach))
                << mode << " c" << box;
        }
    }
}

TEST_F(Practising, NoHiddenBoxOfLesson3TakesAPieceFromItsRightBox) {
    const Screen page = course.open(3, "baobao");
    page.click("b2");
    const auto across = page["c5"].screenBox().value();
    for (int step = 0; step * 40 <= across.width; ++step) {
        const double x = across.x + step * 40;
        SCOPED_TRACE(x);
        page.restart();
        for (const char* piece : {"a1", "a3", "a5"}) page.drag(piece, "c4");
        for (const char* piece : {"a2", "a4"}) page.drag(piece, "c5");
        page.drag("a6", Point{x, across.centre().y});
        // A piece that vanished must have gone into the right box. If a hidden box took it, it
        // would be gone and the verdict still Fail.
        EXPECT_EQ(page.check(), page["a6"].visible ? Verdict::Fail : Verdict::Cheer);
    }
}

TEST_F(Practising, OnlyTheFirstPagesGuideVoiceSilencesTheRest) {
    hostedPage(1).click("yindao");
    EXPECT_EQ(course.sounds.playing(), Names{"s_b1"});

    const Screen second = hostedPage(2);
    second.click("yindao");
    second.click("fanhui");
    EXPECT_EQ(course.sounds.playing(), (Names{"Baobao_Title", "s_b2"}));
    // The second click ends only s_b2; the title plays on, whereas on the first page the voice had
    // silenced it.
    second.click("yindao");
    EXPECT_EQ(course.sounds.playing(), Names{"Baobao_Title"});
}

TEST_F(Practising, AGuideVoiceThatHasEndedTakesTwoClicksToSpeakAgain) {
    const Screen page = hostedPage(1);
    page.click("yindao");
    course.sounds.finish("s_b1");
    course.settle();
    // The button still counts the ended voice as on, so this click merely switches it off and the
    // next one starts it.
    page.click("yindao");
    EXPECT_EQ(course.sounds.playing(), Names{});
    page.click("yindao");
    EXPECT_EQ(course.sounds.playing(), Names{"s_b1"});
}

TEST_F(Practising, TheLeftArrowOnTheFirstPageKeepsItsWork) {
    const Screen page = hostedPage(1);
    for (const char* name : {"pen", "a2", "b1", "a3", "b9"}) page.click(name);
    course.activity().click("_prev");
    // An ASSERT, because the lines below read the page and need it to be still there.
    ASSERT_FALSE(page.isGone()) << "the first page was opened again";
    EXPECT_EQ(page["b1"].currentFrame(), 2);
    EXPECT_EQ(page["b9"].currentFrame(), 3);
}

TEST_F(Practising, SwitchingPagesOrLeavingEndsPenVoiceAndFeedback) {
    // Each row names a page, the button that leaves a callback waiting there, and the way out.
    for (const auto& [number, busy, exit] :
         {std::tuple(1, "pen", "_next"), std::tuple(1, "pen", "btnReturn"),
          std::tuple(2, "btnCheck", "_prev"), std::tuple(2, "btnCheck", "btnReturn")}) {
        SCOPED_TRACE(testing::Message() << number << ' ' << exit);
        const Screen page = hostedPage(number);
        page.click("yindao");
        page.click(busy);
        course.tick(3);
        // Proves there is something to clean up; without it the zero below would say little.
        EXPECT_EQ(course.stage().waitingCallbacks(), 1U);

        course.activity().click(exit);
        course.sounds.finish("Sd_DJ");
        course.sounds.finish("Baobao_Title");
        EXPECT_TRUE(page.isGone());
        EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
        // Gives late feedback time to be heard. The two sounds ended by hand above cannot be
        // mistaken for it.
        course.wait(3s);
        EXPECT_EQ(course.sounds.playing(), Names{});
    }
}

}  // namespace
}  // namespace tests
