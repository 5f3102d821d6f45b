/*
 * Builds the lesson on what coins are worth and how to pay with them. Money is written as a list
 * of coin values, and adding up the list gives its worth, which is spoken, shown as ones or
 * matched with a price. The exploration makes a button, a panel and a sound for each handful in a
 * single loop, and the practice joins prices to coins by their value. lesson28 gathers the pages.
 */
#include <numeric>
#include "kit/Motion.h"

#include "lessons/Lessons.h"
#include "pages/Coins.h"
#include "pages/Links.h"
#include "pages/Matching.h"
#include "pages/Scenes.h"
#include "pages/Shopping.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // The coins add up to 5 + 1 + 1 + 1 = 8, but the caption is plain text and won't follow a
    // change to them.
    const Figure steps =
        row({coin(5, 240), coin(1, 240), coin(1, 240), coin(1, 240), caption("= 8", 120), emoji("🧸", 200)},
            40);
    return scenePage({.sentence = "The teddy costs 8. A five and three ones make 8.",
                      .children = {appearing(steps, 24).at({960, 740})}});
}

Page exploration() {
    // The first three handfuls must stay 1, 5 and 10, in the order of the coins drawn at the top:
    // the areas for a1 to a3 are tied to them by number.
    const std::vector<std::vector<int>> handfuls{{1}, {5}, {10}, {5, 5}, {10, 5}};
    Scene scene{
        .sentence = "Tap some money to see how many ones it is worth.",
        .children = {bobbing(emoji("🐷", 200)).at({860, 640}), swaying(caption("?", 110)).at({1080, 640})},
        .alsoTapped = {{"a1", {660, 185, 170, 170}},
                       {"a2", {860, 185, 170, 170}},
                       {"a3", {1075, 185, 170, 170}}},
        .intro = Page::Intro::Cued,
        .board = true};
    scene.children.push_back(row({coin(1, 170), coin(5, 170), coin(10, 170)}, 60).asClip().at({960, 270}));
    int number = 0;
    for (const auto& handful : handfuls) {
        const int worth = std::accumulate(handful.begin(), handful.end(), 0);
        // The number is raised here, before its first use, so the button, the panel and the sound
        // of one handful all end in the same digit, from 1 to 5.
        scene.buttons.push_back(coins(handful, {.size = 92}).asClip().named(numbered("a", ++number)));
        // The parentheses in std::vector(worth, 1) matter: they make as many ones as the handful
        // is worth, 15 for a ten and a five. Braces would make a list of just two numbers.
        const Figure same = row({bobbing(coins(handful, {.size = 220}).asClip()), label("=", 140),
                                 coins(std::vector(worth, 1), {.size = 170})},
                                60);
        // The panels share one size and one place, whatever the amount, and lie where the pig and
        // the question mark are.
        scene.children.push_back(
            penned(padded(same, {1400, 460})).asClip().named(numbered("b", number)).at({960, 640}));
        scene.sounds[numbered("s_hw", number)] = spoken(numbered("This is worth ", worth) + ".");
    }
    return explorationPage(scene);
}

Page stickers() {
    // The six stickers are the three glyphs and the three drawn coins.
    return stickerBoard({.count = 6,
                         .own = "🍭 🍎 🧸",
                         .landscape = Landscape::Town,
                         .drawn = {coin(1), coin(5), coin(10)},
                         .copyScale = 3,
                         .task = "play at shopping."});
}

std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    // In the purse page's look-alike 5 1 2, the last number counts the two fives instead of adding
    // them to 10. In the matching page a partner is found by worth and not by the first argument:
    // toy 3 costs 6 and goes with coins 4, a five and a one. Three purses are worth ten, while 5 1
    // 1 1 1 stops at 9.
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
        pursesOfPage("Tap the crayon first. Ring every purse that is worth ten.", 10,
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
    const auto toy = [](int index, const std::string& glyph, int price) {
        return LinkItem{index, priced(glyph, price), price};
    };
    // The third value is the sum of the coins, to be compared with a toy's price. The index only
    // tells the items apart, so it must not be used twice on the page.
    const auto money = [](int index, const std::vector<int>& values) {
        return LinkItem{index, coins(values, {.size = 100, .perRow = 3}),
                        std::accumulate(values.begin(), values.end(), 0)};
    };
    // Each price has exactly one set of coins worth the same: the ball at 7, item 4, goes with 5 +
    // 1 + 1, item 5. Two sets of equal worth would leave more than one right partner.
    Page page = linkPage(
        {.sentence = "Tap the crayon. Join each thing to the coins that pay for it.",
         .rows = {{toy(0, "🍭", 2), toy(2, "🍎", 5), toy(4, "⚽", 7), toy(6, "🚗", 10), toy(8, "🧸", 11)},
                  {money(5, {5, 1, 1}), money(1, {1, 1}), money(9, {10, 1}), money(3, {5}), money(7, {10})}},
         .gated = true});
    page.intro = Page::Intro::Cued;
    return {page};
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
