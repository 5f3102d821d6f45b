#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Links.h"
#include "pages/Matching.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Ten penguins. Four go for a swim. Six are left.",
                      .children = {leaving({10, "🐧"}, 4, 160, {0, -300}).at(onTheGround)},
                      .intro = Page::Intro::Cued});
}

Page exploration() {
    const Point ice{960, 790};
    Node story = leaving({10, "🐟"}, 3, 160);
    story.children.pop_back();  // The sum is left for the second button to show.
    const Node sum = clip({penned(space({1170, 160})).asClip().at(ice - Point{255, 0}),
                           penned(space({490, 160}), colour::red).asClip().at(ice + Point{595, 0}),
                           caption("10 − 3 = 7", 120).at({800, 400})});
    return explorationPage(
        {.sentence = "Tap the penguin to feed it. How many fish are left?",
         .children = {sum.named("b2"), swaying(emoji("🐧", 200), 5).scaled(1.2).at({1600, 560}),
                      onDemand(story).named("b1").at(ice)},
         .buttons = {picture("a1", "🐧"), words("a2", "?")},
         .alsoTapped = {{"a1", {1480, 440, 240, 240}}},
         .intro = Page::Intro::Cued});
}

Page stickers() {
    return stickerBoard(
        {.count = 32,
         .own = "1 2 3 4 5 6 7 8 9 10 - = ⛄ 🧤 🧣 🛷 🦌 🦭 🌲 🦉 🦊 ⛸️ 🎿 🐻 "
                "🧦 🎩 🏔️ 🐳 🧥 ☕ 🐧 🐟",
         .landscape = Landscape::Snow,
         .task = "tell a story about taking away."});
}

std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    const Arrangement small{.size = 76};
    const Arrangement large{.size = 96};
    const Arrangement tall{.size = 58, .perRow = 3};
    const Arrangement narrow{.size = 50, .perRow = 3};
    return {
        cardPage({.sentence = "The crossed out ones went home. How many are left?",
                  .figure = sheet({takingAway({10, "🐧"}, 2, small), takingAway({10, "🐳"}, 4, small),
                                   takingAway({10, "🦌"}, 3, small), takingAway({10, "🦉"}, 5, small)},
                                  2),
                  .cards = cards}),
        linkPage({.sentence = "Join every penguin to the fish that shows its answer.",
                  .rows = {{sumItem(0, "10 - 5", "🐧"), sumItem(1, "10 - 6", "🐧"), sumItem(2, "10 - 2", "🐧"),
                            sumItem(3, "10 - 7", "🐧"), sumItem(4, "10 - 9", "🐧"), sumItem(5, "10 - 3", "🐧"),
                            sumItem(6, "10 - 8", "🐧"), sumItem(7, "10 - 4", "🐧")},
                           {sumItem(8, "1", "🐟"), sumItem(9, "2", "🐟"), sumItem(10, "3", "🐟"),
                            sumItem(11, "4", "🐟"), sumItem(12, "5", "🐟"), sumItem(13, "6", "🐟"),
                            sumItem(14, "7", "🐟"), sumItem(15, "8", "🐟")}}}),
        cardPage({.sentence = "The crossed out ones melted. How many are left?",
                  .figure = sheet({takingAway({10, "⛄"}, 5, large), takingAway({10, "🍫"}, 4, large),
                                   takingAway({10, "🍧"}, 3, large)},
                                  3),
                  .cards = cards}),
        matchingPage("Drag each sum under the picture that tells its story.",
                     {pictureItem(0, "10 - 2", "🧤", tall), pictureItem(1, "10 - 5", "🧣", tall),
                      pictureItem(2, "10 - 9", "🎩", tall), pictureItem(3, "10 - 4", "🥾", tall),
                      pictureItem(4, "10 - 7", "🛷", tall), pictureItem(5, "10 - 1", "🧥", tall)},
                     {sumItem(0, "10 - 1"), sumItem(1, "10 - 2"), sumItem(2, "10 - 4"), sumItem(3, "10 - 5"),
                      sumItem(4, "10 - 7"), sumItem(5, "10 - 9")}),
        cardPage({.sentence = "The penguins ate the crossed out fish. How many are left?",
                  .figure = picturedSums({"10 - 5 = [5]", "10 - 7 = [3]", "10 - 2 = [8]", "10 - 1 = [9]",
                                          "10 - 4 = [6]", "10 - 3 = [7]"},
                                         "🐟", "🐟", small),
                  .cards = {.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 7, 2, 1, 4, 3},
                            .withheld = {15},
                            .room = doubleTray}}),
        linkPage({.sentence = "How many buttons are left? Join them to their snowman.",
                  .rows = {{pictureItem(0, "10 - 4", "⚫", narrow), pictureItem(1, "10 - 1", "⚫", narrow),
                            pictureItem(2, "10 - 3", "⚫", narrow), pictureItem(3, "10 - 8", "⚫", narrow),
                            pictureItem(4, "10 - 7", "⚫", narrow), pictureItem(5, "10 - 5", "⚫", narrow),
                            pictureItem(6, "10 - 6", "⚫", narrow), pictureItem(7, "10 - 2", "⚫", narrow)},
                           {sumItem(8, "2", "⛄"), sumItem(9, "3", "⛄"), sumItem(10, "4", "⛄"),
                            sumItem(11, "5", "⛄"), sumItem(12, "6", "⛄"), sumItem(13, "7", "⛄"),
                            sumItem(14, "8", "⛄"), sumItem(15, "9", "⛄")}}}),
    };
}

std::vector<Page> practice() {
    return {looseCardsPage("How many are left? Drag each card into its box.",
                           picturedSums({"10 - 3 = [7]", "10 - 6 = [4]", "10 - 1 = [9]", "10 - 5 = [5]"}, "🐧",
                                        "🐧", {.size = 90}, 2),
                           {5, 4, 7, 9})};
}

}  // namespace

Lesson lesson21() {
    return {.title = "Taking from 10",
            .emblem = "🐧",
            .objectives = "take some away from ten, and see how many are left.",
            .theme = {Landscape::Snow, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
