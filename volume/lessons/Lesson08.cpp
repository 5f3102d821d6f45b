#include "lessons/Lessons.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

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
    // to come
    return {};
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
