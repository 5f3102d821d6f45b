/*
 * Turns a lesson into its ordered activities and dresses each page for the screen. activitiesOf
 * pairs the pages with their labels, movie names and neighbours; root then wraps a page's own
 * content between a setting behind it and the buttons in front. Activities hold references to the
 * lesson's pages, so the lesson must outlive them.
 */
#include "output/Activity.h"

#include "kit/Buttons.h"

namespace volume {
namespace {

// Boxes are centred on their own origin, so the rectangle is placed by its centre, not its corner.
Node plate(Rect place, const Paint& paint, double radius) {
    return box({place.width, place.height}, paint, radius).at(place.centre());
}

/// All that lies behind a page, as one child. A page that another loads has that one's backdrop behind it.
Node setting(const Page& page, const Theme& theme) {
    const Paint paper{.fill = colour::white, .stroke = lighter(theme.accent, 0.35), .width = 5};
    Node behind = clip();
    if (!page.via) behind.children.push_back(backdrop(theme));
    if (page.board) behind.children.push_back(plate(layout::board, paper, 40));
    if (!page.sentence.empty()) {
        const Rect words = layout::banner.grown(-8);
        behind.children.push_back(plate(layout::banner, paper, layout::banner.height / 2));
        behind.children.push_back(text(page.sentence, 44, {words.width, words.height}).at(words.centre()));
    }
    return behind;
}

/// A button with nothing to do is there by name, but draws nothing.
Node standardButton(const std::string& name, Icon icon, Point place, bool drawn = true) {
    // An empty clip has no box, so the layout checks pass over a button that isn't drawn.
    return (drawn ? button(icon) : clip()).named(name).as(Node::Role::Touchable).at(place);
}

}  // namespace

Node Activity::root(const Theme& theme) const {
    // A copy, so that the page itself stays as the lesson made it and root can be called again.
    Node whole = page.root;
    auto& children = whole.children;
    // Goes in first so that it lies behind the page's own children.
    children.insert(children.begin(), setting(page, theme));
    children.push_back(clip().named("host"));

    if (!page.via) children.push_back(standardButton("btnReturn", Icon::Home, layout::returnButton));
    if (page.intro != Page::Intro::None) {
        Node intro = introButton()
                         .named(page.via ? "yindao" : "btnIntro")
                         .as(Node::Role::Touchable)
                         .at(layout::introButton);
        // Only a cued intro speaks the sentence by itself, from a cue on frame 2.
        children.push_back(page.intro == Page::Intro::Cued ? intro.cueing(2, spoken(page.sentence)) : intro);
    }
    children.push_back(standardButton(restartName(), Icon::Restart, layout::restartButton, page.restart));
    children.push_back(standardButton("btnCheck", Icon::Tick, layout::checkButton, page.isJudged()));
    if (page.rotate) children.push_back(standardButton("btnRotate", Icon::Rotate, layout::rotateButton));
    if (hasPrevious) children.push_back(standardButton("btnPrev", Icon::Left, layout::prevButton));
    if (hasNext) children.push_back(standardButton("btnNext", Icon::Right, layout::nextButton));
    return whole;
}

std::vector<Activity> activitiesOf(const Lesson& lesson) {
    std::vector<Activity> all{
        {lesson.scene, "Qingjing", "qingjing"},
        {.page = lesson.exploration, .label = "TanMi1", .movie = "tanmi1", .hasNext = true},
        {.page = lesson.stickers, .label = "TanMi2", .movie = "tanmi2", .hasPrevious = true},
    };
    int number = 0;
    for (const Page& game : lesson.games) {
        ++number;
        // With three games, the first has only a next, the second has both and the third only a
        // previous. A single game has neither.
        all.push_back({game, numbered("Game", number), numbered("game", number), number > 1,
                       &game != &lesson.games.back()});
    }
    number = 0;
    for (const Page& page : lesson.practice) {
        // Only pages reached through another one are numbered, and the count starts afresh after
        // the games. The label is the same for all.
        all.push_back({page, "Baobao", page.via ? numbered("baobao", ++number) : "baobao"});
    }
    return all;
}

}  // namespace volume
