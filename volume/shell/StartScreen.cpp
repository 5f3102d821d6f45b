
/*
 * Builds the screen on which a lesson is chosen, spread over two pages. The touchable tiles are
 * bare and stay put; what they show lies in a separate clip, `mcMenu`, whose frame decides which
 * page is seen. Tiles, badges and page pictures share the same place functions, which keeps them
 * lined up. The intro overlay is added last and so covers everything until it is taken away.
 */
#include "kit/Buttons.h"
#include "shell/Shell.h"

namespace volume {
namespace {

// Must stay even, since the tiles stand in two rows of half this number.
constexpr int lessonsPerPage = 14;
constexpr Size tileSize{236, 330};
// Measured from the middle of a tile. The blue badge and the white number on it are drawn by
// different functions, and both use this place.
constexpr Point badgePlace{0, -128};
constexpr Size tabSize{230, 104};

/// The player shows the first page on frame 5 of `mcMenu`, and the second on this one.
constexpr int secondPageFrame = 55;

// Takes the index on the page, 0 to 13; at() throws for others.
Point tilePlace(int k) { return cells({50, 176, 1820, 724}, lessonsPerPage / 2, 2).at(k); }

Point tabPlace(int page) { return {820.0 + 280 * page, 990}; }

Node logo() { return clip({smilingStar(84).at({0, -18}), label("Lumerind", 34).at({0, 42})}); }

/// What the tiles and tabs show while one page is open.
Node pagePicture(const std::vector<Lesson>& lessons, int page) {
    // The orange outline goes round the tab of the open page.
    Node picture = clip({box(tabSize, pen(colour::orange, 12), 52).at(tabPlace(page))});
    for (int k = 0; k < lessonsPerPage; ++k) {
        // Lessons are counted from 1 across both pages: on page 1, k = 2 gives number 17, read
        // from index 16. Two full pages need 28 lessons, and at() throws if there are fewer.
        const int number = page * lessonsPerPage + k + 1;
        const Lesson& lesson = lessons.at(number - 1);
        picture.children.push_back(clip({disc(176, {.fill = lighter(lesson.theme.accent)}).at({0, -8}),
                                         emoji(lesson.emblem, 132).at({0, -8}),
                                         label(std::to_string(number), 38, colour::white).at(badgePlace),
                                         text(lesson.title, 27, {216, 70}).at({0, 118})})
                                       .at(tilePlace(k)));
    }
    return picture;
}

Node tab(int page) {
    // Mirrors the tab: page 0 has its arrow on the left, pointing left, with the text shifted
    // right, and page 1 the reverse. The text starts empty and is reached by the name `txt`.
    const double side = page == 0 ? -1 : 1;
    return clip({box(tabSize, {.fill = colour::white, .stroke = colour::grey}, 52),
                 polygon({{side * 18, 0}, {side * -14, -22}, {side * -14, 22}}, solid(colour::blue))
                     .at({side * 66, 0}),
                 text("", 52, {120, 80}).named("txt").at({side * -26, 0})})
        .named(numbered("btnPage", page))
        .as(Node::Role::Touchable)
        .at(tabPlace(page));
}

Node volumeCloud() {
    const Paint white{.fill = colour::white};
    const Node puff = Svg({360, 220})
                          .rect({-176, -10, 352, 116}, white, 58)
                          .circle({-62, -16}, 68, white)
                          .circle({44, -24}, 82, white)
                          .picture();
    // The number under the word is left empty, to be found as `txt` inside `mc`.
    const Node words = clip(
        {label("Volume", 38).at({0, -32}), text("", 84, {120, 100}, colour::blue).named("txt").at({0, 42})});
    return clip({puff, words.named("mc")}).named("mcCloud");
}

Node introOverlay(const Theme& theme) {
    Node overlay = clip({backdrop(theme), smilingStar(300).at({960, 220}),
                         label("Lumerind", 150).at({960, 450}), volumeCloud().at({400, 420}),
                         clip({button(Icon::Right).scaled(2.4)}).named("btn").at({960, 760})});
    const std::vector<std::pair<const char*, Point>> friends{{"🐰", {250, 800}},  {"🦆", {460, 900}},
                                                             {"🐸", {660, 790}},  {"🐞", {1270, 810}},
                                                             {"🐧", {1470, 890}}, {"🐮", {1680, 790}}};
    for (const auto& [glyph, place] : friends) overlay.children.push_back(emoji(glyph, 180).at(place));
    return overlay.named("mcIntro");
}

}  // namespace

Node smilingStar(double size) {
    // Drawn in a square of 100 and then scaled, so the outline and the smile grow with the star: a
    // size of 300 makes the stroke of 5 into 15.
    return Svg({100, 100})
        .polygon(starCorners(46, 26, {0, 4}), {.fill = colour::yellow, .stroke = colour::orange, .width = 5})
        .circle({-9, 0}, 3.5, {.fill = colour::ink})
        .circle({9, 0}, 3.5, {.fill = colour::ink})
        .path("M-9 11 Q0 20 9 11", pen(colour::ink, 3))
        .picture()
        .scaled(size / 100);
}

Node startScreen(const std::vector<Lesson>& lessons) {
    const Theme theme{Landscape::Meadow, colour::pink};
    Node root = clip({backdrop(theme), smilingStar(124).at({670, 88}), label("Lumerind", 92).at({1010, 88}),
                      tab(0), tab(1)});
    const Node tile =
        box(tileSize, {.fill = colour::white, .stroke = lighter(colour::blue, 0.4), .width = 5}, 36);
    // Tiles and badges go in before the page pictures. Were a badge added later, it would hide its
    // white number.
    for (int k = 0; k < lessonsPerPage; ++k) {
        root.children.push_back(
            clip({tile}).named(numbered("btn", k)).as(Node::Role::Touchable).at(tilePlace(k)));
        const Node badge = box({84, 52}, {.fill = colour::blue}, 26);
        root.children.push_back(
            clip({badge}).named(numbered("mc", k)).untouchable().at(tilePlace(k) + badgePlace));
    }
    // The first picture covers frames 1 to 54, which takes in frame 5, and the second only frame
    // 55, the last of the clip.
    const Node pages = clip({pagePicture(lessons, 0).during(1, secondPageFrame - 1),
                             pagePicture(lessons, 1).during(secondPageFrame, secondPageFrame)});
    // The pictures lie over the tiles, so they must be untouchable for a tap to reach the tile
    // beneath.
    return root.with(pages.lasting(secondPageFrame).named("mcMenu").untouchable())
        .with(button(Icon::Cross)
                  .named("btnExit")
                  .as(Node::Role::Touchable)
                  .at({layout::nextButton.x, layout::logo.y}))
        .with(clip().named("lesContainer"))
        .with(clip({box({196, 136}, {.fill = colour::white, .opacity = 0.85}, 30), logo()})
                  .named("mcLogo")
                  .untouchable()
                  .at(layout::logo))
        .with(introOverlay(theme));
}

}  // namespace volume
