/*
 * Builds a lesson that mixes adding and taking away up to 10, set among trains and traffic.
 * exploration() makes three rows in one loop, giving every row a story, a button and a pointing
 * hand whose names end in the same number, and gathers the sample taps as it goes. The other
 * helpers fill in page builders with tables of sums. lesson22() puts all the pages together.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Links.h"
#include "pages/Pens.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"
#include "pages/Trails.h"

namespace volume {
namespace {

// The wheels rest on the rail at y = 800: the engine is 200 high about 700, and the carriages 190
// about 705. A change of size needs a new height to match.
Page scene() {
    return scenePage(
        {.sentence = "The train has four carriages. Three more make seven.",
         .children = {line({0, 800}, {1920, 800}, pen(colour::brown, 16)), emoji("🚂", 200).at({220, 700}),
                      joining({4, "🚃"}, {3, "🚃"}, 190, {-80, -330}, {240, 0}).at({1040, 705})}});
}

Page exploration() {
    // Counted from the middle of a story and not from the page. With stories at x = 860, the sum
    // appears at 1580.
    const Point sum{720, 0};
    // Goes by the same index as faces, and each face is the first kind in its story. The sums are
    // 3 + 4, 8 − 3 and 4 + 2.
    const std::vector<Node> stories{joining({3, "🚗"}, {4, "🚙"}, 116, sum), leaving({8, "🚌"}, 3, 110, sum),
                                    joining({4, "🚲"}, {2, "🛵"}, 116, sum)};
    const std::vector<const char*> faces{"🚗", "🚌", "🚲"};
    Scene scene{.sentence = "Tap a button, and watch the traffic come and go.",
                .intro = Page::Intro::Cued,
                .board = true};
    Moves moves;
    int number = 0;
    // The three cells must not outnumber the stories or faces, which are indexed without a check.
    for (const Point middle : cells(layout::work, 1, 3)) {
        // Kept in a variable because the tap added at the end of the loop needs this name after
        // number has moved on.
        const std::string hotspot = numbered("a", number + 1);
        scene.children.push_back(
            onDemand(stories[number]).named(numbered("b", number + 1)).at({860, middle.y}));
        scene.children.push_back(tapTarget(picture(hotspot, faces[number])).at({250, middle.y}));
        // The count goes up here, inside the name. In the first pass the hand gets c1, to go with
        // a1 and b1, and any use of number after this would already be for the next row.
        scene.children.push_back(wandering(emoji("👉", 80), 20, 30)
                                     .named(numbered("c", ++number))
                                     .untouchable()
                                     .at({120, middle.y}));
        moves = moves + Moves{tap(hotspot), wait(1700)};
    }
    // The page is made once all the rows are in the scene. Then its first trial gets the gathered
    // moves: a tap and a wait of 1700 for each row, from top to bottom.
    Page page = explorationPage(scene);
    page.trials.front().moves = moves;
    return page;
}

Page stickers() {
    return stickerBoard({.count = 17,
                         .own = "1 2 3 4 5 6 7 8 9 10 🚃 🚗 🚌 🚲 + - =",
                         .landscape = Landscape::Town,
                         .task = "make up your own sums."});
}

// The linked sums pair by answer: engine 0, with 2 + 2, goes with carriage 1, with 5 - 1. The four
// answers are 4, 9, 6 and 7, so no engine fits two carriages. The railway's labels are worth 1 to
// 10 in order, with "1 + 1" for 2 and "5 - 1" for 4, and a new label has to keep its place's
// value.
std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    const Arrangement block{.size = 72, .perRow = 3};
    const Arrangement small{.size = 74};
    return {
        cardPage({.sentence = "Add the groups, and take away the crossed out ones.",
                  .figure = sheet({adding({6, "🚗"}, {3, "🚌"}, block),
                                   takingAway({8, "🛵"}, 5, {.size = 72, .perRow = 4}),
                                   adding({2, "🚒"}, {4, "🚕"}, block), takingAway({10, "🚜"}, 3, small)},
                                  2),
                  .cards = cards}),
        cardPage({.sentence = "Cars come and cars go. Find each answer.",
                  .figure = picturedSums({"10 - 9 = [1]", "5 - 4 = [1]", "5 + 4 = [9]", "7 - 3 = [4]",
                                          "8 - 6 = [2]", "7 - 6 = [1]"},
                                         "🚗", "🚙", {.size = 84}),
                  .cards = cards}),
        cardPage({.sentence = "Load and unload the parcels. Find each answer.",
                  .figure = picturedSums({"2 + 3 = [5]", "10 - 6 = [4]", "4 + 3 = [7]", "9 - 8 = [1]",
                                          "6 + 2 = [8]", "8 - 5 = [3]"},
                                         "📦", "🎁", {.size = 84}),
                  .cards = cards}),
        linkPage({.sentence = "Join the engine and the carriage that have the same answer.",
                  .rows = {{sumItem(0, "2 + 2", "🚂"), sumItem(2, "5 + 4", "🚂"), sumItem(4, "3 + 3", "🚂"),
                            sumItem(6, "4 + 3", "🚂")},
                           {sumItem(5, "8 - 2", "🚃"), sumItem(7, "9 - 2", "🚃"), sumItem(1, "5 - 1", "🚃"),
                            sumItem(3, "10 - 1", "🚃")}}}),
        railwayPage("Tap the crayon first. Then tap the stations from 1 to 10.",
                    {"1", "1 + 1", "3", "5 - 1", "5", "3 + 3", "7", "9 - 1", "9", "5 + 5"}),
        cardPage({.sentence = "Add the passengers. Then take away the lost bags.",
                  .figure = sheet({adding({3, "🐻"}, {7, "🐰"}, {.size = 92, .perRow = 3}),
                                   takingAway({7, "🧳"}, 3, {.size = 140, .perRow = 4})},
                                  2),
                  .cards = cards}),
    };
}

// Three lorries come to 6, as the sentence says: 8 - 2, 2 + 4 and 10 - 4. The others give 7, 5, 8,
// 4 and 9, so a changed sum must not make a fourth 6.
std::vector<Page> practice() {
    return {ringSumsPage("Take the pen. Ring the three lorries that make 6.",
                         {"4 + 3", "8 - 2", "9 - 4", "2 + 4", "5 + 3", "7 - 3", "10 - 4", "1 + 8"}, 6)};
}

}  // namespace

Lesson lesson22() {
    return {.title = "Sums up to 10",
            .emblem = "🚂",
            .objectives = "add and take away with all the numbers up to ten.",
            .theme = {Landscape::Town, colour::green},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
