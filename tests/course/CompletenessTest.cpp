/*
 * Checks the starter volume and its written solutions for gaps. One test gathers the path of every
 * movie that lessons, pages and check results lead to, and compares the set with the files on
 * disk. The other makes sure that pages have trials to play and counts the judged ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/Course.h"
#include "support/Solution.h"

namespace tests {
namespace {

bool expects(const Solution& page, Verdict verdict) {
    return std::ranges::any_of(page.trials, [&](const Trial& trial) { return trial.expected == verdict; });
}

TEST(StarterVolume, EveryMovieIsReachedByPointer) {
    Course course;
    std::set<std::filesystem::path> reached{course.home().root().movie().path};
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        reached.insert(course.openLesson(lesson).root().movie().path);
        for (const Solution& page : solutionsOf(lesson))
            reached.insert(openPage(course, page).root().movie().path);
    }
    // One game that always cheers and one that is not solved, with every throw of the dice.
    for (const int lesson : {24, 23}) {
        const Screen game = course.open(lesson, "game1");
        // The throws fall one in each quarter of the range from 0 to 1.
        for (const double dice : {0.1, 0.3, 0.6, 0.9}) {
            course.dice = dice;
            game.click("btnCheck");
            // The last logged line is taken as the path of the movie shown, so nothing may be
            // logged between the click and this line.
            reached.insert(course.lines().back());
            course.wait(3s);
        }
    }
    EXPECT_EQ(course.errors(), std::vector<std::string>{});

    std::set<std::filesystem::path> shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(starterVolume())) {
        if (entry.path().extension() == stage::movieExtension)
            shipped.insert(entry.path().lexically_relative(starterVolume()));
    }
    // Fails both for a shipped movie that is never reached and for a reached path that is not on
    // disk.
    EXPECT_EQ(reached, shipped);
    EXPECT_EQ(shipped.size(), 299U);
}

/// A page without trials would pass the playthrough unplayed.
TEST(StarterVolume, EveryPageHasItsTrials) {
    int judgedGames = 0;
    int judgedPractices = 0;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        for (const Solution& page : solutionsOf(lesson)) {
            SCOPED_TRACE(testing::Message() << lesson << ' ' << page.page);
            const bool isGame = page.page.starts_with("game");
            const bool isTitlePage = lesson == 9 && page.page == "game1";
            const bool alwaysCheers = lesson == 24 && (page.page == "game1" || page.page == "game3");
            EXPECT_TRUE(isTitlePage || !page.trials.empty());
            // Pages without a cheering trial have no verdict to win and are left out of both
            // counts.
            if (!expects(page, Verdict::Cheer)) continue;
            // A judged page needs a failing trial too; the two that always cheer must not have
            // one.
            EXPECT_EQ(expects(page, Verdict::Fail), !alwaysCheers);
            ++(isGame ? judgedGames : judgedPractices);
        }
    }
    EXPECT_EQ(judgedGames, 133);
    EXPECT_EQ(judgedPractices, 24);
}

}  // namespace
}  // namespace tests
