/*
 * Steers the whole program as a user would, by clicking named buttons, and finds the movie now
 * showing by looking into the clips that hold it. Opening an activity first goes home, then
 * through the lesson's menu. What shows is looked up afresh at each step, because a click can
 * replace the movie. A step that finds nothing to show throws, with the player's errors attached.
 */
#include "support/Course.h"

#include <stdexcept>

#include "catalogue/Bindings.h"

namespace tests {
namespace {

constexpr int lessonsPerPage = lessonCount / 2;

/// The topmost movie root in `holder`, whether it lies there itself or in a loader.
Clip* movieIn(const Clip& holder) {
    Clip* top = nullptr;
    for (const auto& node : holder.children()) {
        auto* clip = dynamic_cast<Clip*>(node.get());
        if (dynamic_cast<stage::Loader*>(clip)) clip = movieIn(*clip);
        if (clip) top = clip;
    }
    return top;
}

}  // namespace

std::filesystem::path pictureDecoder() { return std::filesystem::path(BUILD_FOLDER) / "lumerind-pictures"; }

std::filesystem::path starterVolume() { return std::filesystem::path(BUILD_FOLDER) / "content"; }

Course::Course() : Course(starterVolume(), catalogue::bindings()) {}

Course::Course(const std::filesystem::path& contentRoot, stage::Catalogue catalogue, stage::Audio* audio)
    : Player(contentRoot, std::move(catalogue), audio) {}

Course::Course(const std::filesystem::path& contentRoot, stage::Audio& audio)
    : Course(contentRoot, catalogue::bindings(), &audio) {}

// Lessons count from 1, pages and buttons from 0. With 14 to a page, lesson 20 is "btn5" on
// "btnPage1".
Screen Course::openLesson(int lesson) {
    goHome();
    home().click("btnPage" + std::to_string((lesson - 1) / lessonsPerPage));
    home().click("btn" + std::to_string((lesson - 1) % lessonsPerPage));
    return menu();
}

Screen Course::open(int lesson, const std::string& movie) {
    const Screen entries = openLesson(lesson);
    const bool chained = movie.starts_with("tanmi") || movie.starts_with("game");
    entries.click(movie == "qingjing"         ? "a1"
                  : movie == "baobao"         ? "a4"
                  : movie.starts_with("game") ? "a3"
                                              : "a2");
    // A chain is entered at its first movie, and the last digit tells how often to go on: "tanmi3"
    // takes two clicks. This works for a single digit only.
    for (char place = '1'; chained && place < movie.back(); ++place) activity().click("btnNext");

    Screen screen = activity();
    // The clicks alone do not prove where they led, so the path of the movie that shows is
    // compared with the one asked for.
    if (!screen.root().movie().path.ends_with(movie + stage::movieExtension)) fail(movie + " did not open");
    return screen;
}

// The order matters: the intro goes first, and an activity is left before the menu that holds it.
void Course::goHome() {
    if (home()["mcIntro"].visible) home().click("mcIntro/btn");
    if (showsActivity()) activity().click("btnReturn");
    if (showsMenu()) menu().click("btnBack");
}

Screen Course::menu() {
    if (!showsMenu()) fail("no lesson menu shows");
    return {*this, *movieIn(home()["lesContainer"])};
}

Screen Course::activity() {
    if (!showsActivity()) fail("no activity shows");
    return {*this, *movieIn(menu()["container/host"])};
}

bool Course::showsMenu() { return movieIn(home()["lesContainer"]) != nullptr; }

bool Course::showsActivity() { return showsMenu() && menu()["container"].visible; }

// Takes `what` by value in order to append the errors logged so far, which often hold the cause.
void Course::fail(std::string what) const {
    for (const std::string& error : errors()) what += "\n" + error;
    throw std::runtime_error(what);
}

}  // namespace tests
