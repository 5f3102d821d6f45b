/*
 * Builds a lesson on taking away from 10. Here scene() and exploration() do more than fill in a
 * page builder: the first splits a group of penguins into those that stay and those that travel,
 * and the second lays outlines over a row of fish by working out where its parts lie. The games
 * and practice are tables of sums whose answers are matched with cards or with other items.
 * lesson21() collects the results, and the helpers can be called in any order.
 */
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
    // Points in the drawing are counted from its middle, which is why some waves have negative
    // ones. The spare 20 each way leaves room for the outline of 10.
    Svg pool({860, 320});
    pool.ellipse({}, {840, 300}, {.fill = 0x8FD3F4, .stroke = 0x5BB4E5, .width = 10});
    // Each wave starts 50 to the left of its point and is two curves of 50 wide, so it is centred
    // on the point: the first runs from -270 to -170.
    for (const Point wave : {Point{-220, -40}, Point{120, -70}, Point{-60, 60}, Point{250, 40}})
        pool.path("M" + std::to_string(wave.x - 50) + ' ' + std::to_string(wave.y) + "q25 -18 50 0t50 0",
                  pen(colour::white, 6));
    // The first six stay on the ice; the last four go down into the water and swim there.
    const Figure penguins = group({10, "🐧"}, {.size = 130, .perRow = 5});
    const Point ice{560, 760};
    // The pool goes in first, so that the penguins added later come after it among the children.
    Node stayers = clip({pool.picture().at({1420, 800})});
    std::vector<Journey> swimmers;
    // With no height, the area gives four spots on one line at y = 790, at x = 1195, 1345, 1495
    // and 1645.
    const auto spots = cells({1120, 790, 600, 0}, 4, 1);
    int index = 0;
    for (const Node& penguin : penguins.parts) {
        // A penguin's own position counts from the middle of the group, so the group's place on
        // the ice is added to get its place on the page.
        const Point home = ice + penguin.position();
        // With five to a row, the six that stay are the whole upper row and the first of the lower
        // one.
        if (index < 6) {
            stayers.children.push_back(penguin.at(home));
        } else {
            // The penguin's place in the group is cleared, because the journey's two points
            // already carry it and it would otherwise count twice. The bob takes 66, 71, 76 and 81
            // for the four, so they don't move in step. at() throws if there are more swimmers
            // than spots.
            swimmers.push_back({bobbing(penguin.at({}), 8, 36 + 5 * index), home, spots.at(index - 6)});
        }
        ++index;
    }
    return scenePage({.sentence = "Ten penguins. Four go for a swim. Six are left.",
                      .children = {gathering(swimmers, stayers, caption("10 − 4 = 6", 100).at({960, 330}))},
                      .intro = Page::Intro::Cued});
}

Page exploration() {
    // Far enough from the edge that the eaten fish stay on the screen as they go.
    constexpr double size = 140;
    const Point ice{880, 790};
    // Not const, since its last child is taken off next.
    Node story = leaving({10, "🐟"}, 3, size);
    story.children.pop_back();  // The sum is left for the second button to show.
    const Figure left = lineOf({7, "🐟"}, size);
    const Figure eaten = lineOf({3, "🐟"}, size);
    // Measured on the full row of ten, because the outlines must fit the fish as they stood before
    // any left.
    const double row = lineOf({10, "🐟"}, size).size.width;
    // The row is centred on the ice point, so half the difference in width moves a shorter part to
    // its left or right end. If a fish took 160, the row would be 1600 wide: the seven would be
    // centred at -240 and the three at 560, and the outlines would meet at 320. space() gives an
    // empty figure of the right size, so no fish is drawn twice.
    const Node sum = clip(
        {penned(space(left.size)).asClip().at(ice + Point{(left.size.width - row) / 2, 0}),
         penned(space(eaten.size), colour::red).asClip().at(ice + Point{(row - eaten.size.width) / 2, 0}),
         caption("10 − 3 = 7", 120).at({800, 400})});
    // The penguin itself is the button to feed it, so that there is only one penguin to tap.
    const Point penguin{1600, 520};
    // Both things to tap are placed among the children, with no list of buttons. The pointing
    // finger is untouchable, so that it doesn't take taps meant for the penguin.
    Page page =
        explorationPage({.sentence = "Tap the penguin to feed it. How many fish are left?",
                         .children = {sum.named("b2"), swaying(emoji("🐧", 240), 5).named("a1").at(penguin),
                                      bobbing(emoji("👇", 80)).untouchable().at(penguin - Point{0, 190}),
                                      onDemand(story).named("b1").at(ice),
                                      tapTarget(words("a2", "?")).at(layout::tray.centre())},
                         .intro = Page::Intro::Cued});
    // Feeding comes before the question, and each tap is followed by a wait of 2500 for its clip
    // to play.
    page.trials.front().moves = {tap("a1"), wait(2500), tap("a2"), wait(2500)};
    return page;
}

// The list is two literals that the compiler joins into one. The space at the end of the first
// keeps the bear and the sock apart.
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
    // Three to a row stacks ten things in four rows, the last with one, which keeps the pictures
    // narrow enough to stand many abreast.
    const Arrangement tall{.size = 58, .perRow = 3};
    const Arrangement narrow{.size = 50, .perRow = 3};
    // In the linking pages the upper items are 0 to 7 and the lower 8 to 15, and the answers in a
    // row all differ. On the matching page the index isn't the pair: picture 0 is 10 - 2, and its
    // sum has index 1. The 15 in withheld is a position counted from 0, not a number on a card; it
    // points to the second 3.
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
                     {pictureItem(0, "10 - 2", "⛸️", tall), pictureItem(1, "10 - 5", "🧣", tall),
                      pictureItem(2, "10 - 9", "🎩", tall), pictureItem(3, "10 - 4", "🥾", tall),
                      pictureItem(4, "10 - 7", "🛷", tall), pictureItem(5, "10 - 1", "🧥", tall)},
                     {sumItem(0, "10 - 1"), sumItem(1, "10 - 2"), sumItem(2, "10 - 4"), sumItem(3, "10 - 5"),
                      sumItem(4, "10 - 7"), sumItem(5, "10 - 9")}),
        cardPage({.sentence = "The penguins ate the crossed out fish. How many are left?",
                  .figure = picturedSums({"10 - 5 = [5]", "10 - 7 = [3]", "10 - 2 = [8]", "10 - 1 = [9]",
                                          "10 - 4 = [6]", "10 - 3 = [7]"},
                                         "🐟", "🐟", {.size = 70}),
                  .cards = {.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 7, 2, 1, 4, 3},
                            .withheld = {15},
                            .room = doubleTray}}),
        // The numbers stand alone: a snowman would show buttons of its own.
        linkPage({.sentence = "How many are not crossed out? Join each to its number.",
                  .rows = {{pictureItem(0, "10 - 4", "⚫", narrow), pictureItem(1, "10 - 1", "⚫", narrow),
                            pictureItem(2, "10 - 3", "⚫", narrow), pictureItem(3, "10 - 8", "⚫", narrow),
                            pictureItem(4, "10 - 7", "⚫", narrow), pictureItem(5, "10 - 5", "⚫", narrow),
                            pictureItem(6, "10 - 6", "⚫", narrow), pictureItem(7, "10 - 2", "⚫", narrow)},
                           {sumItem(8, "2"), sumItem(9, "3"), sumItem(10, "4"), sumItem(11, "5"),
                            sumItem(12, "6"), sumItem(13, "7"), sumItem(14, "8"), sumItem(15, "9")}}}),
    };
}

// The four loose cards are just the four answers in another order, one for each box, with none to
// spare.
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
