/*
 * Builds a lesson on adding two numbers to make 10, mostly from pictures of two kinds of thing.
 * lesson20() gathers the pages that the helpers return, and no helper depends on another having
 * run. The one clip changed by hand is in exploration(), where a finished joining story is made
 * longer so that its visitors can leave again. Several games share one set of cards from 1 to 10,
 * while the answers they accept or turn down are spelled out page by page.
 */
#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/Dots.h"
#include "pages/Pens.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Seven rockets are ready. Three more come. Now there are 10.",
                      .children = {joining({7, "🚀"}, {3, "🚀"}, 150, {0, -300}, {0, -360}).at(onTheGround)}});
}

Page exploration() {
    // From "f1" the visitors come down and stay; from "f2" they go up again, and the clip is back on its
    // first frame.
    const auto visit = [](const Things& here, const Things& coming) {
        // Used both for the way in and for the way out, so that the visitors leave to where they
        // came from.
        constexpr double rise = -220;
        Node story = joining(here, coming, 150, {0, -150}, {0, rise});
        // The length has to be read before lasting() is given a longer one, as the extra frames
        // are counted from here.
        const int stays = story.frames;
        // Things without keys don't move in the story and are left as they are. Those with keys
        // are the ones that come, and so the ones that have to go.
        for (Node& thing : story.children) {
            if (thing.keys.empty()) continue;
            // Holds the thing in its place until the story's old end. Without this key it would
            // start drifting off from its last key before then.
            thing.keys.push_back({.frame = stays, .y = thing.transform.y, .alpha = 1});
            // Over 20 more frames it rises by 220 and fades out.
            thing.keys.push_back({.frame = stays + 20, .y = thing.transform.y + rise, .alpha = 0});
        }
        // The labels stand one frame past the two frames given to lasting(). If the joining took
        // 40 frames, "f1" would be at 2, "f2" at 41 and the end at 60.
        return story.lasting(stays + 20, {1, stays}).labelled(2, "f1").labelled(stays + 1, "f2");
    };
    // The tap areas are centred on the stories: 320 to 500 has its middle at 410, and 700 to 880
    // at 790. A story that is moved needs its area moved as well.
    return explorationPage({.sentence = "Tap the star or the rocket. How many more make 10?",
                            .children = {visit({6, "⭐"}, {4, "⭐"}).named("b1").at({960, 410}),
                                         visit({8, "🚀"}, {2, "🚀"}).named("b2").at({960, 790})},
                            .buttons = {picture("a1", "⭐"), picture("a2", "🚀")},
                            .alsoTapped = {{"a1", {140, 320, 1640, 180}}, {"a2", {140, 700, 1640, 180}}}});
}

Page stickers() {
    return stickerBoard({.count = 31,
                         .own = "1 2 3 4 5 6 7 8 9 10 ⭐ 🚀 + =",
                         .landscape = Landscape::Night,
                         .task = "tell a story that makes 10."});
}

// Six card pages, whose sums all make 10 but for two on the second page: 6 + 3 and 4 + 3.
std::vector<Page> games() {
    const Cards cards{.numbers = upTo(1, 10)};
    const Arrangement tiny{.size = 48, .perRow = 3};
    const Arrangement block{.size = 68, .perRow = 4};
    constexpr double pair = 84;
    // Draws the dots that are there and asks for the rest. For present = 1 the sentence is "1 +
    // [9] = 10", where the 9 alone is a blank.
    const auto missing = [](int present) {
        return column({tenFrame({{present, colour::blue}}, 46),
                       numberSentence(std::to_string(present) + numbered(" + [", 10 - present) + "] = 10")},
                      4);
    };
    // The lookAlikes of the third page are true sums under the wrong pictures: 8 + 2 stands where
    // 7 stars and 3 moons are. On the page of pairs there are two 5s, since 5 + 5 needs both. Its
    // lookAlikes use up every card too, but 2 with 7 makes 9 and 3 with 8 makes 11. A hand is one
    // picture that counts as 5, so its number is given beside it.
    return {
        cardPage({.sentence = "Add the things in space. Then add the dots.",
                  .figure = sheet(
                      {addingInLine({5, "🚀"}, {5, "🛸"}, tiny), addingInLine({5, "🔵"}, {5, "🟠"}, tiny),
                       addingInLine({6, "⭐"}, {4, "🌙"}, tiny), addingInLine({6, "🔵"}, {4, "🟠"}, tiny),
                       addingInLine({8, "👽"}, {2, "🌍"}, tiny), addingInLine({8, "🔵"}, {2, "🟠"}, tiny)},
                      2, 10),
                  .cards = cards}),
        cardPage(
            {.sentence = "Count each group, then add them up.",
             .figure = sheet({adding({4, "🚀"}, {6, "⭐"}, block), adding({6, "👽"}, {3, "🛸"}, block),
                              adding({3, "🌍"}, {7, "🌟"}, block), adding({4, "🤖"}, {3, "🛰️"}, block)},
                             2),
             .cards = cards}),
        // Either kind may be counted first, and so no box lies beside one of them.
        cardPage({.sentence = "Count both kinds in every picture. How many in all?",
                  .figure = sheet({addingEitherWay({7, "⭐"}, {3, "🌙"}, pair),
                                   addingEitherWay({8, "👽"}, {2, "🛸"}, pair),
                                   addingEitherWay({5, "🤖"}, {5, "🚀"}, pair),
                                   addingEitherWay({9, "🌍"}, {1, "☀️"}, pair)},
                                  2),
                  .cards = cards,
                  .alsoRight = {{3, 7, 10, 2, 8, 10, 5, 5, 10, 1, 9, 10}},
                  .lookAlikes = {{8, 2, 10, 7, 3, 10, 5, 5, 10, 9, 1, 10}}}),
        cardPage({.sentence = "Lay pairs of cards that make 10 in the small boxes.",
                  .figure = showingPairs({2, 3, 4, 5}, 10, "mfc", "⭐", 2),
                  .cards = {.numbers = {2, 3, 4, 5, 5, 6, 7, 8}},
                  .alsoRight = {{5, 5, 8, 2, 4, 6, 7, 3}},
                  .lookAlikes = {{2, 7, 3, 8, 4, 6, 5, 5}}}),
        cardPage({.sentence = "How many more dots would make 10?",
                  .figure = sheet({missing(1), missing(2), missing(5), missing(3), missing(8), missing(7),
                                   missing(4), missing(6), missing(9)},
                                  3, 12),
                  .cards = cards}),
        cardPage({.sentence = "Add the fingers. Then add the spaceships.",
                  .figure = sheet({adding({emoji("🖐️", 200).mirrored(), 5}, {emoji("🖐️", 200), 5}),
                                   adding({7, "🚀"}, {3, "🛸"}, {.size = 92, .perRow = 3})},
                                  2),
                  .cards = cards}),
    };
}

// Five of the nine planets make 10: 6 + 4, 2 + 8, 5 + 5, 9 + 1 and 3 + 7. The others come to 7, 8
// or 9. The last argument is the total to look for.
std::vector<Page> practice() {
    return {planetsPage("Take the pen. Colour every planet that makes 10.",
                        {"6 + 4", "3 + 5", "2 + 8", "4 + 4", "5 + 5", "7 + 2", "1 + 6", "9 + 1", "3 + 7"},
                        10)};
}

}  // namespace

Lesson lesson20() {
    return {.title = "Adding to 10",
            .emblem = "🚀",
            .objectives = "add two numbers to make ten.",
            .theme = {Landscape::Night, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
