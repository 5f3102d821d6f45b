// contact-sheet [lesson ...]
//
// Paints every page of the starter volume, as it starts and as solved, into "sheets" beside the content tree.
// Lesson 0 is the start screen and the feedback movies. Without arguments it does them all.

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <numeric>

#include "Sheet.h"
#include "support/Course.h"
#include "support/Solution.h"

namespace tests {
namespace {

/// Long enough for what a page or a move sets going to be well under way.
constexpr auto pause = 1s;

/// Takes the pictures of one lesson. A page that fails is reported, and the others go on.
class Photographer {
public:
    explicit Photographer(int lesson)
        : lesson_(lesson),
          name_(starterVolume().parent_path() / "sheets" / ("lesson" + std::to_string(lesson))),
          sheet_(name_) {}

    /// False if any page failed.
    bool makeSheet() {
        if (lesson_ == 0) {
            shootStartScreen();
            for (const char* movie : {"dui1", "dui2", "dui3", "dui4", "cuo1", "cuo2"}) shootFeedback(movie);
        } else {
            shootMenu();
            attempt("moves", [&] {
                for (const Solution& solution : solutionsOf(lesson_)) shootPage(solution);
            });
        }
        sheet_.save();
        std::cout << name_.string() << ".png\n";
        return isSound_;
    }

private:
    void shootStartScreen() {
        visit("start screen", [&](Course& course) {
            shoot(course, "overlay");
            course.home().click("mcIntro/btn");
            shoot(course, "page1");
            course.home().click("btnPage1");
            shoot(course, "page2");
        });
    }

    void shootFeedback(const std::string& movie) {
        visit(movie, [&](Course& course) {
            const Screen menu = course.openLesson(1);
            int frames = 0;
            menu.root().addLoader()->load("Volume5/Shared/Swfs/" + movie + stage::movieExtension,
                                          [&](Clip& root) { frames = root.totalFrames(); });
            course.settle();
            course.tick(frames / 2);
            sheet_.add(course.stage(), movie);
        });
    }

    void shootMenu() {
        visit("menu", [&](Course& course) {
            course.openLesson(lesson_);
            shoot(course, "menu");
        });
    }

    void shootPage(const Solution& solution) {
        visit(solution.page, [&](Course& course) {
            const Screen screen = openPage(course, solution);
            shoot(course, solution.page + "-start");
            if (solution.trials.empty()) return;
            for (const Move& move : solution.trials.front().moves) play(course, screen, move);
            shoot(course, solution.page + "-solved");
        });
    }

    void shoot(Course& course, const std::string& caption) {
        course.wait(pause);
        sheet_.add(course.stage(), caption);
    }

    /// Each page has a run of its own, so that one that fails leaves nothing in the way of the next.
    void visit(const std::string& page, const std::function<void(Course&)>& steps) {
        attempt(page, [&] {
            Course course;
            attempt(page, [&] { steps(course); });
            for (const std::string& error : course.errors()) report(page, error);
        });
    }

    void attempt(const std::string& page, const stage::Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            report(page, error.what());
        }
    }

    void report(const std::string& page, std::string_view problem) {
        std::cerr << "lesson " << lesson_ << ", " << page << ": " << problem << '\n';
        isSound_ = false;
    }

    int lesson_;
    std::filesystem::path name_;
    Sheet sheet_;
    bool isSound_ = true;
};

std::optional<int> lessonNamed(std::string_view word) {
    int lesson = -1;
    const bool isNumber = std::from_chars(word.begin(), word.end(), lesson).ptr == word.end();
    return isNumber && lesson >= 0 && lesson <= lessonCount ? std::optional(lesson) : std::nullopt;
}

}  // namespace
}  // namespace tests

int main(int argc, char** argv) {
    std::vector<int> lessons;
    for (const char* word : std::span(argv + 1, argv + argc)) {
        const std::optional<int> lesson = tests::lessonNamed(word);
        if (!lesson) {
            std::cerr << "usage: contact-sheet [lesson ...], with lessons from 0 to " << tests::lessonCount
                      << '\n';
            return EXIT_FAILURE;
        }
        lessons.push_back(*lesson);
    }
    if (lessons.empty()) {
        lessons.resize(tests::lessonCount + 1);
        std::iota(lessons.begin(), lessons.end(), 0);
    }

    bool isSound = true;
    for (const int lesson : lessons) isSound = tests::Photographer(lesson).makeSheet() && isSound;
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}
