/*
 * Builds the start screen, the lesson menu and the feedback movies from plain parts. Much of it is
 * clips that are empty or hold a blank label, there for their names and their nesting, such as
 * `txt` within `mc` within `mcCloud`. Renaming or flattening them would change the paths by which
 * they can be found.
 */
#include "shell/Shell.h"

#include "kit/Buttons.h"

namespace volume {

Node startScreen(const std::vector<Lesson>& lessons) {
    Node root = clip({backdrop({}), clip().lasting(55).named("mcMenu")});
    const auto places = cells(layout::work, 7, 2);
    // Reads the first 14 lessons without a bounds check, so the list must hold at least that many.
    for (int k = 0; k < 14; ++k) {
        root.children.push_back(clip({emoji(lessons[k].emblem, 160)}).named(numbered("btn", k)).at(places[k]));
        root.children.push_back(clip().named(numbered("mc", k)));
    }
    for (int page = 0; page < 2; ++page) {
        root.children.push_back(clip({label("   ").named("txt")}).named(numbered("btnPage", page)).at({860.0 + 200 * page, 990}));
    }
    const Node cloud = clip({clip({label(" ").named("txt")}).named("mc")}).named("mcCloud");
    return root.with(button(Icon::Cross).named("btnExit").at(layout::logo))
        .with(clip().named("lesContainer"))
        .with(clip().named("mcLogo"))
        .with(clip({backdrop({}), cloud, button(Icon::Right).named("btn").at(layout::screen.centre())}).named("mcIntro"));
}

Node lessonMenu(const Lesson& lesson, int /*number*/) {
    Node root = clip({backdrop(lesson.theme)});
    int entry = 0;
    // The counter is raised before use, so the names run from a1 to a4.
    for (const Point place : cells(layout::work, 4, 1)) {
        root.children.push_back(button(Icon::Right).named(numbered("a", ++entry)).at(place));
    }
    return root.with(button(Icon::Home).named("btnBack").at(layout::returnButton))
        .with(button(Icon::Speaker).named("mubiao").at(layout::introButton))
        .with(clip({clip().named("host")}).named("container"));
}

// Four copies of one and the same clip.
std::vector<Node> cheerMovies() { return {4, clip({emoji("⭐", 200).at(layout::screen.centre()).untouchable()}).lasting(60)}; }

std::vector<Node> failMovies() { return {2, clip({emoji("🤔", 200).at(layout::screen.centre()).untouchable()}).lasting(60)}; }

}  // namespace volume
