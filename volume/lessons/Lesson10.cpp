#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/FlyingAway.h"
#include "pages/Links.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // to come
    return {};
}

Page exploration() {
    // to come
    return {};
}

Page stickers() {
    // to come
    return {};
}

std::vector<Page> games() {
    const Arrangement medium{.size = 140};
    const Arrangement small{.size = 100, .perRow = 3};
    return {
        flyingAwayPage("Tap the bell. How many birds stay on the branch?", {5, "🐦"}, 2),
        cardPage({.sentence = "The crossed out animals ran away. How many are left?",
                  .figure = sheet({takingAway({4, "🦊"}, 2, medium), takingAway({4, "🦔"}, 3, medium),
                                   takingAway({5, "🐿️"}, 4, medium), takingAway({3, "🦌"}, 1, medium)},
                                  2),
                  .cards = {.numbers = upTo(1, 9)},
                  .lookAlikes = {{4, 2, 2, 4, 1, 3, 5, 4, 1, 3, 1, 2}}}),
        cardPage({.sentence = "The crossed out birds flew away. How many are left?",
                  .figure = sheet(
                      {takingAway({5, "🦉"}, 2, {.size = 170}), takingAway({5, "🦜"}, 1, {.size = 170})},
                      1, 12),
                  .cards = {.numbers = upTo(1, 6)}}),
        cardPage({.sentence = "The crossed out food was eaten. How much is left?",
                  .figure = sheet({takingAway({5, "🍄"}, 4, medium), takingAway({5, "🌰"}, 3, medium),
                                   takingAway({5, "🍓"}, 2, medium), takingAway({5, "🍎"}, 5, medium)},
                                  2),
                  .cards = {.numbers = {1, 2, 3, 4, 5, 0}}}),
        linkPage({.sentence = "Tap a picture, then tap the sum that tells its story.",
                  .rows = {{pictureItem(0, "5 - 1", "🐦", small), pictureItem(1, "5 - 4", "🦋", small),
                            pictureItem(2, "5 - 2", "🐞", small), pictureItem(3, "5 - 3", "🐌", small)},
                           {sumItem(4, "5 - 3", "🍂"), sumItem(5, "5 - 4", "🍂"), sumItem(6, "5 - 1", "🍂"),
                            sumItem(7, "5 - 2", "🍂")}}}),
        colourByAnswerPage("If the answer is 2, colour it red. If it is 1, colour it blue.",
                           {"5 - 3", "3 - 1", "5 - 4", "2 - 1", "4 - 3", "4 - 2", "3 - 2", "2 - 0"}, 2, 1),
    };
}

std::vector<Page> practice() {
    // to come
    return {};
}

}  // namespace

Lesson lesson10() {
    return {.title = "Taking from 5",
            .emblem = "🐦",
            .objectives = "take some away from five, and see how many are left.",
            .theme = {Landscape::Forest, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
