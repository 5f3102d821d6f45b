/*
 * Builds a lesson on the ways to make six, from 1 + 5 to 5 + 1. The total is fixed, so where it
 * can the code takes one part and works out the other; elsewhere both are typed and have to add up
 * to 6. The page in exploration() is put together by hand, and the order of its children decides
 * what lies on top and can be picked up. The functions share no state, and lesson11() gathers
 * their pages.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/Dots.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// The list gives the size of one group, and the other gets the rest, so 1 goes with 5.
Page scene() {
    return scenePage({.sentence = "Six eggs part into two groups, in many ways.",
                      .children = {partingInTurn({6, "🥚"}, {1, 2, 3, 4, 5}, 180).at(onTheGround)}});
}

Page exploration() {
    // One bond for each way, with the second part worked out: a first part of 2 gives 6, 2 and 4.
    std::vector<Figure> ways;
    for (const int first : upTo(1, 5)) ways.push_back(bond(given(6), given(first), given(6 - first)));
    // Drawn from the back to the front: the brown rim, a dashed ring on it, then the pale hollow.
    // The rim of 480 by 270 leaves a margin of 5 to 10 inside the canvas, and would be cut off if
    // it grew past that.
    Svg straw({500, 290});
    straw.ellipse({}, {480, 270}, solid(colour::brown))
        .ellipse({}, {435, 228}, {.stroke = colour::yellow, .width = 7, .dashed = true})
        .ellipse({0, -6}, {385, 180}, solid(lighter(colour::yellow, 0.5)));
    const Node nest = straw.picture();
    // The hen lies beneath the eggs, so that one which is dropped on her can be picked up again.
    Scene scene{.sentence = "Tap the hen, and put her eggs in the two nests.",
                .children = {nest.at({480, 770}), nest.at({1440, 770}),
                             tapTarget(swaying(emoji("🐔", 90)).named("a1")).scaled(1.9).at({960, 780}),
                             sheet(ways, 5).asClip().named("c0").at({960, 350}),
                             tapTarget(picture("a2", "💡")).at({960, layout::tray.centre().y})}};
    int number = 0;
    // The egg is moved to the origin of its own clip, and the clip takes over its place in the
    // row; otherwise the offset would count twice. Eggs are 120 + 40 = 160 apart, so b1 is at x
    // 560 and b6 at 1360.
    for (const Node& egg : lineOf({6, "🥚"}, 120, 40).parts) {
        scene.children.push_back(
            clip({egg.at({})}).named(numbered("b", ++number)).at(egg.position() + Point{960, 560}));
    }
    Page page = explorationPage(scene);
    // The hen is tapped, and a moment passes, before the first egg is dragged. Two eggs go left,
    // 50 to either side of the nest's middle at 480, and one goes right to 1440.
    page.trials.front().moves = {tap("a2"),
                                 tap("a1"),
                                 wait(600),
                                 drag("b1", Point{430, 760}),
                                 drag("b2", Point{530, 760}),
                                 drag("b6", Point{1440, 760})};
    return page;
}

Page stickers() {
    return stickerBoard({.count = 9,
                         .own = "🥚 🧺",
                         .landscape = Landscape::Farm,
                         .task = "make two groups that are 6 in all."});
}

std::vector<Page> games() {
    const Cards digits{.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}};
    const Arrangement tall{.size = 72, .perRow = 2};
    const Arrangement wide{.size = 130};
    // Each half carries its own box below the spots, with the same number for both. The gap of 0
    // lets the halves meet as one domino.
    const auto domino = [](int left, int right) {
        return row({column({pips(left, colour::red, 190), blank(left)}, 24),
                    column({pips(right, colour::blue, 190), blank(right)}, 24)},
                   0);
    };
    const auto dice = [](int first, int second) {
        return adding({pips(first), first}, {pips(second, colour::blue), second});
    };
    // The entry in withheld is a place in the list and not a number: place 5, counted from 0, in 1
    // to 10 is the 6. In the pages where both parts are typed, each pair adds up to 6, such as 4
    // and 2 or 1 and 5.
    return {
        nestsPage("Part the eggs a new way each time, and count each nest.", {6, "🥚"},
                  {.numbers = upTo(1, 6)}),
        cardPage({.sentence = "Count each part. How many are there in all?",
                  .figure = sheet({parting({4, "🐤"}, {2, "🐓"}, tall), parting({1, "🐴"}, {5, "🐐"}, tall),
                                   parting({3, "🐷"}, {3, "🐶"}, tall), parting({2, "🥚"}, {4, "🐣"}, tall)},
                                  4),
                  .cards = digits}),
        // An empty box counts as 0, so there is no 6 card to lay beside one.
        waysToSixPage("5 and 1 make 6. Find four more. 1 and 5 is a new way.", "🐥",
                      {.numbers = upTo(1, 10), .withheld = {5}}),
        cardPage({.sentence = "Every domino has 6 spots. Count the spots on each half.",
                  .figure = sheet({domino(1, 5), domino(3, 3), domino(2, 4), domino(4, 2)}, 4),
                  .cards = digits}),
        cardPage({.sentence = "Count each crop, then add them up.",
                  .figure = sheet(
                      {addingInLine({3, "🥕"}, {3, "🌽"}, wide), addingInLine({5, "🍅"}, {1, "🥦"}, wide),
                       addingInLine({4, "🍐"}, {2, "🍎"}, wide)},
                      1),
                  .cards = {.numbers = upTo(1, 9)}}),
        cardPage({.sentence = "Count the spots on both dice, then add them up.",
                  .figure = sheet({dice(2, 4), dice(1, 5), dice(4, 2)}, 3),
                  .cards = digits}),
    };
}

std::vector<Page> practice() {
    const Arrangement block{.size = 96, .perRow = 3};
    // The 6 is the total that the chicks make together with their eggs, while the count is for the
    // chicks alone.
    const auto rest = [&](int index, const char* count) {
        return completing(pictureItem(index, count, "🐥", block), 6);
    };
    // Equal indices mark the partners: eggs 1 and chicks 5 are both item 1, 3 and 3 are item 2,
    // and 4 and 2 are item 3. The chicks are listed out of order, so that partners do not face
    // each other.
    return {twoSidesPage("Tap eggs, then the chicks that make 6 with them.",
                         {pictureItem(1, "1", "🥚", block), pictureItem(2, "3", "🥚", block),
                          pictureItem(3, "4", "🥚", block)},
                         {rest(3, "2"), rest(1, "5"), rest(2, "3")})};
}

}  // namespace

Lesson lesson11() {
    return {.title = "Making 6",
            .emblem = "🥚",
            .objectives = "find all the ways to make six.",
            .theme = {Landscape::Farm, colour::orange},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
