#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Three ducks are swimming. One more comes. Now there are 4.",
                      .children = {joining({3, "🦆"}, {1, "🦆"}, 200, {0, -300}).at({960, 780})}});
}

Page exploration() {
    const auto story = [](const std::string& name, const Things& here, const Things& coming, double y) {
        return onDemand(joining(here, coming, 170, {700, 0})).named(name).at({700, y});
    };
    return explorationPage(
        {.sentence = "Tap an animal, and watch its friends come.",
         .children = {story("b1", {1, "🐸"}, {1, "🐸"}, 300), story("b2", {2, "🐢"}, {1, "🐢"}, 535),
                      story("b3", {2, "🦆"}, {2, "🦆"}, 770)},
         .buttons = {picture("a1", "🐸"), picture("a2", "🐢"), picture("a3", "🦆")},
         .intro = Page::Intro::Cued,
         .board = true,
         .outlivesRestart = {"b1", "b2", "b3"}});
}

Page stickers() {
    return stickerBoard({.count = 12,
                         .own = "1 2 3 4 + =",
                         .landscape = Landscape::Pond,
                         .task = "tell a story about adding."});
}

std::vector<Page> games() {
    const Arrangement large{.size = 142};
    const Arrangement wide{.size = 170};
    const Arrangement small{.size = 136};
    return {
        cardPage(
            {.sentence = "Count each group, then add them up.",
             .figure = sheetOfThree(adding({3, "🦆"}, {1, "🦢"}, large),
                                    adding({1, "🐢"}, {2, "🐸"}, large), adding({2, "🐟"}, {1, "🐠"}, large)),
             .cards = {.numbers = {1, 1, 1, 2, 2, 3, 4, 3, 3, 5}}}),
        cardPage({.sentence = "More friends come to the pond. How many are there now?",
                  .figure = sheet(
                      {addingInLine({2, "🐸"}, {2, "🐸"}, wide), addingInLine({1, "🦢"}, {2, "🦢"}, wide),
                       addingInLine({3, "🐢"}, {1, "🐢"}, wide)},
                      1, 12),
                  .cards = {.numbers = {1, 1, 2, 2, 2, 3, 3, 4, 4}},
                  .lookAlikes = {{2, 2, 4, 2, 1, 3, 3, 1, 4}}}),
        cardPage({.sentence = "Tell each little story as a sum. Use every card.",
                  .figure = sheet({adding({1, "🐸"}, {1, "🪰"}, small), adding({1, "🦆"}, {3, "🐥"}, small),
                                   adding({2, "🌼"}, {1, "🦋"}, small), adding({2, "🐌"}, {2, "🍄"}, small)},
                                  2),
                  .cards = {.numbers = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4}}}),
        feedingPage("Give every animal one worm. Then finish the sums.",
                    {{{1, "🦆"}, {1, "🐥"}, "1 + 1 = [2]"},
                     {{3, "🐟"}, {1, "🐠"}, "3 + 1 = [4]"},
                     {{1, "🐸"}, {1, "🐢"}, "1 + 1 = [2]"},
                     {{2, "🦢"}, {}, "2 + 0 = 2"}},
                    {13, "🪱"}, {.numbers = {1, 1, 4, 1, 2, 4, 2, 2, 3, 3}}),
    };
}

std::vector<Page> practice() {
    return {divingPage("Drag each duck to a pond whose sum makes its number.",
                       {"1 + 3", "2 + 2", "1 + 2", "1 + 1", "3 + 1", "2 + 1"}, {2, 3, 3, 4, 4, 4})};
}

}  // namespace

Lesson lesson08() {
    return {.title = "Adding up to 4",
            .emblem = "🦆",
            .objectives = "put two groups together, to make up to four.",
            .theme = {Landscape::Pond, colour::yellow},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
