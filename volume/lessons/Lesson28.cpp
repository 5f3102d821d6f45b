#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Matching.h"
#include "pages/Shopping.h"
#include "pages/Sums.h"
#include "pages/Coins.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    std::vector<Figure> steps;
    for (const int value : {5, 2, 1}) steps.emplace_back(coin(value, 2));
    steps.emplace_back(caption("= 8", 120));
    steps.emplace_back(emoji("🧸", 200));
    return scenePage({.sentence = "The teddy costs 8. Five and two and one make 8.",
                      .children = {appearing(row(steps, 60), 24).at({960, 740})}});
}

Page exploration() {
    Scene scene{.sentence = "Tap a coin to see how many ones it is worth.",
                .children = {emoji("👛", 150).at({180, 270})},
                .intro = Page::Intro::Cued,
                .board = true};
    int number = 0;
    for (const int value : {1, 2, 5, 10, 20}) {
        scene.buttons.push_back(coin(value, 0.85).named(numbered("a", ++number)));
        const Figure worth =
            row({bobbing(coin(value, 2.6)), label("=", 140), coins(std::vector(value, 1), 5, 1.5)}, 60);
        scene.children.push_back(worth.asClip().named(numbered("b", number)).at(midScene));
        scene.sounds[numbered("s_hw", number)] = spoken(numbered("This coin is worth ", value) + ".");
    }
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard({.count = 6,
                         .own = "🍭 🍎 🧸",
                         .landscape = Landscape::Town,
                         .drawn = {coin(1), coin(5), coin(10)},
                         .copyScale = 3,
                         .task = "play at shopping."});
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
