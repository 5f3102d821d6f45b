// Plays every page of the starter volume with the moves that its builder wrote. The builder never sees the
// player's answer keys, so the two agree only by being right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Snapshot.h"
#include "support/Course.h"
#include "support/Solution.h"

namespace tests {
namespace {

using Lines = std::vector<std::string>;

bool canFail(const Solution& solution) {
    return std::ranges::any_of(solution.trials,
                               [](const Trial& trial) { return trial.expected == Verdict::Fail; });
}

/// Waiting need not show.
bool showsNothing(const Move& move) { return std::holds_alternative<std::chrono::milliseconds>(move); }

class Playthrough : public testing::TestWithParam<int> {
protected:
    // Plays one move and demands that it changes the picture or asks for a sound. Waiting moves
    // are played but not judged.
    void expectReaction(const Screen& page, const Move& move) {
        const Snapshot before = pictureOf(page.root());
        const std::size_t heard = course.sounds.asked.size();
        play(course, page, move);
        if (showsNothing(move)) return;
        EXPECT_TRUE(pictureOf(page.root()) != before || course.sounds.asked.size() > heard)
            << "nothing happened";
    }

    // Opens the page afresh for each trial, so that no trial depends on the one before. After the
    // moves come the verdict and, where the page can be restarted, a comparison with the board as
    // it was at the start.
    void tryOut(const Solution& solution, const Trial& trial) {
        const Screen page = openPage(course, solution);
        // Taken before the first move, and with the same exceptions as the later snapshot, so that
        // what outlives a restart does not count as a difference.
        const Snapshot start = boardOf(page.root(), solution.outlivesRestart);

        for (const Move& move : trial.moves) {
            SCOPED_TRACE("move " + std::to_string(&move - trial.moves.data()));
            // Without a verdict the reactions are all there is to test, so each move must show or
            // sound.
            if (trial.expected == Verdict::None) {
                expectReaction(page, move);
            } else {
                play(course, page, move);
            }
        }
        EXPECT_EQ(page.check(), trial.expected);
        // A check must not alter what it judges.
        EXPECT_EQ(page.check(), trial.expected) << "when checked again";

        if (solution.restart.empty()) return;
        page.click(solution.restart);
        const Snapshot restarted = boardOf(page.root(), solution.outlivesRestart);
        EXPECT_EQ(lacking(restarted, start), lacking(start, restarted))
            << "restart does not bring back the start";
        // A page that cannot fail would cheer even on an untouched board, so it is left out here.
        if (canFail(solution)) {
            EXPECT_EQ(page.check(), Verdict::Fail) << "after restart";
        }
    }

    void expectIntroSpeaks(const Screen& page) {
        for (const char* button : {"btnIntro", "yindao"}) {
            const Clip* intro = page.root().findChild(button);
            // An intro button that is missing or out of the pointer's reach is no error.
            if (!intro || !page.reach(*intro)) continue;
            const std::size_t heard = course.sounds.asked.size();
            page.click(button);
            EXPECT_GT(course.sounds.asked.size(), heard) << button << " says nothing";
            EXPECT_FALSE(course.sounds.playing().empty()) << button << " is not heard";
        }
    }

    Course course;
};

TEST_P(Playthrough, EveryPage) {
    course.openLesson(GetParam()).click("mubiao");
    course.sounds.finish("Sd_Mubiao");
    course.settle();

    for (const Solution& solution : solutionsOf(GetParam())) {
        SCOPED_TRACE(solution.page);
        // An exception on one page is recorded as a failure, and the lesson's other pages are
        // still played.
        try {
            expectIntroSpeaks(openPage(course, solution));
            for (const Trial& trial : solution.trials) {
                SCOPED_TRACE("trial " + std::to_string(&trial - solution.trials.data()));
                // Varies the throw between trials but repeats it on every run: from 0 it would go
                // 0.37, 0.74, 0.11.
                course.dice = std::fmod(course.dice + 0.37, 1);
                tryOut(solution, trial);
            }
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
    }

    // Leaves the last page first, so that any callback still waiting is one that a closed page
    // left behind.
    course.goHome();
    EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
    EXPECT_EQ(course.errors(), Lines{});
    EXPECT_EQ(course.missingSounds(), Lines{});
}

// The end of the range is exclusive, hence the + 1 to include the last lesson.
INSTANTIATE_TEST_SUITE_P(Lesson, Playthrough, testing::Range(1, lessonCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
