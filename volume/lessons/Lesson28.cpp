#include "lessons/Lessons.h"
#include "pages/Matching.h"
#include "pages/Shopping.h"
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
    const Cards cards{.numbers = upTo(1, 10)};
    return {
        cardPage({.sentence = "These coins are turned over. What is each one worth?",
                  .figure = turnedCoins({5, 1, 1, 5, 1, 10}),
                  .cards = cards}),
        cardPage({.sentence = "How much money is in each purse?",
                  .figure = pursesToCount({{1, 1, 1, 1, 1}, {1}, {5, 5}}),
                  .cards = cards,
                  .lookAlikes = {{5, 1, 2}}}),
        matchingPage("Pay for each toy with the right coins.",
                     {toyItem(0, "🧸", 7), toyItem(1, "⚽", 3), toyItem(2, "🚂", 10), toyItem(3, "🪁", 6),
                      toyItem(4, "🎈", 2)},
                     {coinsItem(3, {1, 1}, 94), coinsItem(2, {5, 5}, 94), coinsItem(0, {5, 1, 1}, 94),
                      coinsItem(1, {1, 1, 1}, 94), coinsItem(4, {5, 1}, 94)}),
        pursesOfPage("Take the crayon. Ring every purse that is worth ten.", 10,
                     {{5, 1, 1}, {5, 5}, {10}, {5, 1, 1, 1, 1}, {5, 1, 1, 1, 1, 1}}),
        linkPage({.sentence = "Join the coins that are worth the same.",
                  .rows = {{coinsItem(0, {5}), coinsItem(1, {10}), coinsItem(2, {5, 1}),
                            coinsItem(3, {10, 1, 1}), coinsItem(4, {10, 5})},
                           {coinsItem(7, {5, 5}), coinsItem(5, {5, 5, 1, 1}), coinsItem(6, {1, 1, 1, 1, 1}),
                            coinsItem(9, {5, 5, 5}), coinsItem(8, {1, 1, 1, 1, 1, 1})}}}),
        cardPage({.sentence = "What does each thing cost? How much for both?",
                  .figure = sheet({adding(paidFor("🍭", {1, 1}), paidFor("🍦", {5})),
                                   adding(paidFor("🍩", {1, 1, 1, 1}), paidFor("🍎", {1, 1, 1})),
                                   adding(paidFor("🧃", {1, 1, 1, 1}), paidFor("🥪", {5})),
                                   adding(paidFor("🧁", {1, 1, 1, 1}), paidFor("🍌", {1, 1}))},
                                  2),
                  .cards = cards}),
    };
}

std::vector<Page> practice() {
    // to come
    return {};
}

}  // namespace

Lesson lesson28() {
    return {.title = "Coins",
            .emblem = "🪙",
            .objectives = "get to know coins, and pay with them.",
            .theme = {Landscape::Town, colour::yellow},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
