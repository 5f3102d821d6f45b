#include "lessons/Lessons.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Four cows are grazing. Three pigs come. That makes 7.",
                      .children = {joining({4, "🐄"}, {3, "🐖"}, 190, {0, -380}, {300, 0}).at({960, 750})}});
}

Page exploration() {
    const Figure pigs = lively(lineOf({5, "🐷"}, 170));
    const Figure chicks = lively(lineOf({3, "🐥"}, 170));
    const Point left{640, 740};
    const Point right{1420, 740};
    const Point sum{960, 340};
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
    return stickerBoard({.count = 17,
                         .own = "1 2 3 4 5 6 7 8 9 10 🐄 🐑 🐷 🐥 + - =",
                         .landscape = Landscape::Farm,
                         .task = "make up a story sum."});
}

std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    const Arrangement large{.size = 150, .perRow = 2};
    const Arrangement medium{.size = 100, .perRow = 2};
    const Arrangement small{.size = 76};
    const Arrangement wide{.size = 120};
    return {
        cardPage({.sentence = "Count the cows and the sheep. How many in all?",
                  .figure = adding({4, "🐄"}, {4, "🐑"}, large),
                  .cards = cards}),
        cardPage({.sentence = "The crossed out apples were eaten. How many are left?",
                  .figure = takingAway({8, "🍎"}, 5, {.size = 170, .perRow = 4}),
                  .cards = cards}),
        cardPage({.sentence = "Add the eggs and chicks. Then take away the broken eggs.",
                  .figure = sheet(
                      {adding({6, "🥚"}, {4, "🐣"}, medium), takingAway({10, "🥚"}, 8, {.size = 100})}, 2),
                  .cards = cards,
                  .alsoRight = {{4, 6, 10, 10, 2, 8}, {6, 4, 10, 10, 2, 8}},
                  .lookAlikes = {{6, 4, 10, 8, 10, 2}}}),
        cardPage({.sentence = "The crossed out ducks swam away. How many are left?",
                  .figure = takingAway({7, "🦆"}, 4, {.size = 170, .perRow = 4}),
                  .cards = cards}),
        cardPage({.sentence = "Tell each little story as a sum.",
                  .figure = sheet({takingAway({6, "🥕"}, 1, {.size = 110, .perRow = 6}),
                                   takingAway({7, "🌽"}, 5, {.size = 110, .perRow = 7}),
                                   adding({6, "🐷"}, {4, "🐶"}, {.size = 76, .perRow = 3}),
                                   adding({2, "🐓"}, {7, "🐥"}, small)},
                                  2),
                  .cards = cards,
                  .alsoRight = {{6, 5, 1, 7, 2, 5, 4, 6, 10, 7, 2, 9}},
                  .lookAlikes = {{6, 1, 5, 7, 5, 2, 6, 4, 9, 2, 7, 10}}}),
        cardPage({.sentence = "The animals change places. Add them up both times.",
                  .figure = sheet({adding({6, "🐐"}, {2, "🐎"}, {.size = 130, .perRow = 6}),
                                   adding({2, "🐎"}, {6, "🐐"}, {.size = 130, .perRow = 6})},
                                  1),
                  .cards = cards,
                  .alsoRight = {{2, 6, 8, 6, 2, 8}},
                  .lookAlikes = {{6, 2, 8, 6, 2, 8}}}),
        cardPage({.sentence = "The crossed out fruit was picked. How many are left?",
                  .figure = sheet({takingAway({7, "🍐"}, 4, {.size = 150, .perRow = 4}),
                                   takingAway({7, "🍓"}, 3, {.size = 150, .perRow = 4})},
                                  2),
                  .cards = cards,
                  .alsoRight = {{7, 3, 4, 7, 4, 3}},
                  .lookAlikes = {{7, 4, 3, 7, 4, 3}}}),
        cardPage({.sentence = "Count each group, then add them up.",
                  .figure = sheet(
                      {addingInLine({3, "🌻"}, {5, "🌷"}, wide), addingInLine({4, "🐝"}, {5, "🦋"}, wide),
                       addingInLine({3, "🐈"}, {4, "🐁"}, wide)},
                      1),
                  .cards = cards}),
    };
}

std::vector<Page> practice() {
    const Arrangement wide{.size = 130, .perRow = 6};
    return {
        cardPage({.sentence = "Tell each story as a sum.",
                  .figure = sheet({adding({3, "🐔"}, {6, "🐥"}, wide), adding({5, "🐴"}, {5, "🐮"}, wide)}, 1),
                  .cards = {.numbers = upTo(1, 10)},
                  .alsoRight = {{6, 3, 9, 5, 5, 10}},
                  .lookAlikes = {{3, 6, 10, 5, 5, 9}}})};
}

}  // namespace

Lesson lesson23() {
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
