/*
 * Builds the farm lesson on telling a picture as a sum, adding and taking away with totals up to
 * ten. Five helper functions with internal linkage turn literal counts and glyphs into pages, and
 * lesson23 gathers their results into one Lesson. No state is kept between calls. Sentences,
 * captions and narrations repeat the counts in words or digits, so a changed count has to be
 * changed in its text as well.
 */
#include "lessons/Lessons.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// The unnamed namespace keeps this name local, so other lesson sources can define a scene() of
// their own without a clash at link time.
Page scene() {
    return scenePage({.sentence = "Four cows are grazing. Three pigs come. That makes 7.",
                      .children = {joining({4, "🐄"}, {3, "🐖"}, 190, {0, -380}, {300, 0}).at({960, 750})}});
}

Page exploration() {
    const Figure pigs = lively(lineOf({5, "🐷"}, 170));
    const Figure chicks = lively(lineOf({3, "🐥"}, 170));
    // The loose chicks and the red pen of the minus story both use the point right, so the pen
    // falls on the very chicks that leave. Moving only one of them would part the pen from its
    // animals.
    const Point left{640, 740};
    const Point right{1420, 740};
    // Both 5 + 3 = 8 and 8 − 3 = 5 are placed here, so they can be read only while one of them
    // shows at a time.
    const Point sum{960, 340};
    // The red pen and the minus sum form the single clip mc2, so they come and go together. The
    // narration under key 1 tells that same minus story.
    return explorationPage(
        {.sentence = "One picture tells two stories. Tap plus, or tap minus.",
         .children = {pigs.asClip().at(left), chicks.asClip().at(right),
                      penned(row({pigs, chicks}, 70)).asClip().named("mc0").at({940, 740}),
                      caption("5 + 3 = 8", 120).named("mc1").at(sum),
                      clip({penned(group({3, "🐥"}, {.size = 170}, 3), colour::red).asClip().at(right),
                            caption("8 − 3 = 5", 120).at(sum)})
                          .named("mc2")},
         .buttons = {words("btnT0", "+"), words("btnT1", "−")},
         .narrations = {{1, "There are eight animals. Three chicks run away. Five are left."}}});
}

Page stickers() {
    // The 17 entries are ten numbers, four animals and three signs.
    return stickerBoard({.count = 17,
                         .own = "1 2 3 4 5 6 7 8 9 10 🐄 🐑 🐷 🐥 + - =",
                         .landscape = Landscape::Farm,
                         .task = "make up a story sum."});
}

// Answers are listed in the order of the figure's blanks, sum after sum. alsoRight gives whole
// fillings that are right too, and lookAlikes gives fillings that come close but are wrong, so a
// change to a figure's counts has to be carried into both.
std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    const Arrangement large{.size = 150, .perRow = 2};
    const Arrangement wide{.size = 120};
    // In the egg page's 6 4 10 10 8 2, the take-away starts from all ten. The look-alike 6 4 10 8
    // 2 6 starts it from the eight eggs alone. The onion page's 5 1 4 is the same slip, as 1 + 5 =
    // 6 has to come first. The fruit page refuses 7 4 3 7 4 3 because it takes the same kind away
    // twice.
    return {
        cardPage({.sentence = "Count the cows and the sheep. How many in all?",
                  .figure = adding({4, "🐄"}, {4, "🐑"}, large),
                  .cards = cards}),
        cardPage({.sentence = "The crossed out apples were eaten. How many are left?",
                  .figure = takingAway({8, "🍎"}, 5, {.size = 170, .perRow = 4}),
                  .cards = cards}),
        // Two kinds in each picture, and nothing crossed out: the sum may count either kind first, and the
        // take-away, whose kinds share one pen, may take away either kind from them all.
        cardPage({.sentence = "Add the eggs and chicks. Then take one kind from them all.",
                  .figure = sheet({addingEitherWay({6, "🥚"}, {4, "🐣"}, 120),
                                   takingOneKindAway({8, "🥚"}, {2, "🐣"}, 120)},
                                  2),
                  .cards = cards,
                  .alsoRight = {{4, 6, 10, 10, 8, 2}, {4, 6, 10, 10, 2, 8}, {6, 4, 10, 10, 2, 8}},
                  .lookAlikes = {{6, 4, 10, 8, 10, 2}, {6, 4, 10, 10, 8, 8}, {6, 4, 10, 8, 2, 6}}}),
        cardPage({.sentence = "The crossed out ducks swam away. How many are left?",
                  .figure = takingAway({7, "🦆"}, 4, {.size = 170, .perRow = 4}),
                  .cards = cards}),
        cardPage(
            {.sentence = "Take one kind from all at the top. Add both kinds below.",
             .figure = sheet(
                 {takingOneKindAway({1, "🧅"}, {5, "🥕"}, 84), takingOneKindAway({5, "🌽"}, {2, "🍅"}, 84),
                  addingEitherWay({6, "🐷"}, {4, "🐶"}, 84), addingEitherWay({2, "🐓"}, {7, "🐥"}, 84)},
                 2),
             .cards = cards,
             .alsoRight = {{6, 5, 1, 7, 2, 5, 4, 6, 10, 7, 2, 9}},
             .lookAlikes = {{6, 1, 5, 7, 5, 2, 6, 4, 9, 2, 7, 10}, {5, 1, 4, 5, 2, 3, 6, 4, 10, 2, 7, 9}}}),
        // Either sum may count either kind first, but not both the same way round.
        cardPage(
            {.sentence = "Start each sum with a different animal.",
             .figure = sheet(
                 {addingEitherWay({6, "🐐"}, {2, "🐎"}, 110), addingEitherWay({2, "🐎"}, {6, "🐐"}, 110)}, 2),
             .cards = cards,
             .alsoRight = {{2, 6, 8, 6, 2, 8}},
             .lookAlikes = {{6, 2, 8, 6, 2, 8}, {2, 6, 8, 2, 6, 8}}}),
        cardPage({.sentence = "From all the fruit, take away one kind, then the other.",
                  .figure = takingEachAway(bothInOnePen({4, "🍐"}, {3, "🍓"}, 150), {4, "🍐"}, {3, "🍓"}),
                  .cards = cards,
                  .alsoRight = {{7, 3, 4, 7, 4, 3}},
                  .lookAlikes = {{7, 4, 3, 7, 4, 3}, {4, 3, 1, 7, 4, 3}}}),
        cardPage({.sentence = "Count each group, then add them up.",
                  .figure = sheet(
                      {addingInLine({3, "🌻"}, {5, "🌷"}, wide), addingInLine({4, "🐝"}, {5, "🦋"}, wide),
                       addingInLine({3, "🐈"}, {4, "🐁"}, wide)},
                      1),
                  .cards = cards}),
    };
}

std::vector<Page> practice() {
    // 3 + 6 = 9 may be turned into 6 + 3 = 9, but 5 + 5 = 10 reads the same both ways, so one
    // alternative is enough. The look-alike has the right parts with the two totals swapped.
    return {cardPage(
        {.sentence = "Tell each story as a sum.",
         .figure =
             sheet({addingEitherWay({3, "🐔"}, {6, "🐥"}, 110), addingEitherWay({5, "🐴"}, {5, "🐮"}, 110)}, 2),
         .cards = {.numbers = upTo(1, 10)},
         .alsoRight = {{6, 3, 9, 5, 5, 10}},
         .lookAlikes = {{3, 6, 10, 5, 5, 9}}})};
}

}  // namespace

Lesson lesson23() {
    // Designated initialisers must follow the order in which Lesson declares its members, so these
    // lines can't be freely rearranged.
    return {.title = "Story sums",
            .emblem = "🐮",
            .objectives = "look at a little story, and tell it as a sum.",
            .theme = {Landscape::Farm, colour::red},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
