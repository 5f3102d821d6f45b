/*
 * Builds the lesson on the ways to part 7, with one function for each part and lesson14 to collect
 * them. The same rule runs through the pages: one part is chosen and the other is what it lacks of
 * 7. Where a loop makes the pairs the second part is computed, and elsewhere both are written out
 * and have to be kept adding up to 7. Nothing is shared between the functions, so each page can be
 * changed by itself.
 */
#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Counters.h"
#include "pages/Scenes.h"
#include "pages/Sharing.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // Each number in the list is the size of the first group, and the second takes the rest: 1 and
    // 6, 2 and 5, up to 6 and 1.
    return scenePage({.sentence = "Seven butterflies part into two groups, in many ways.",
                      .children = {partingInTurn({7, "🦋"}, {1, 2, 3, 4, 5, 6}, 180).at(onTheGround)}});
}

Page exploration() {
    // Frame 1 shows the seven flowers unparted. The length of 4 is that frame and one for each of
    // the three ways added below, so a fourth way needs a length of 5.
    Node flowers =
        clip({column({caption("7", 130), penned(lively(lineOf({7, "🌷"}, 200)))}, 24).asClip().during(1, 1)})
            .lasting(4, {1});
    Scene scene{.sentence = "Tap the numbers to part 7 flowers in three ways.", .board = true};
    // For 2 the parts read "2 and 5". The same text goes on the button and into the speech, so
    // what is read and what is heard agree.
    for (const int first : {1, 2, 3}) {
        const std::string parts = std::to_string(first) + numbered(" and ", 7 - first);
        const auto side = [](int count, Color color) {
            return column(
                {caption(std::to_string(count), 130), penned(lively(lineOf({count, "🌷"}, 200)), color)}, 24);
        };
        // The way that starts with first fills frame first + 1 alone, and its sentence is cued on
        // that same frame. For 3 this is frame 4, the last one. The result is assigned back so
        // that each turn adds to the ways before it.
        flowers = flowers
                      .with(row({side(first, colour::green), side(7 - first, colour::orange)}, 140)
                                .asClip()
                                .during(first + 1, first + 1))
                      .cueing(first + 1, spoken(parts + " make 7."));
        // Buttons are named from 0, so the way in frame 2 belongs to btn0 and the one in frame 4
        // to btn2.
        scene.buttons.push_back(words(numbered("btn", first - 1), parts));
    }
    // Set after the loop, since the list takes a copy of the flowers as they are at this point.
    scene.children = {flowers.named("mc").at(midScene)};
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard({.count = 22,
                         .own = "🌷 🦋 🐝 🐞 🌼 🐌 🐰 🐦 🍓 1 2 3 4 5 6 7 🌈 ☀️ + =",
                         .landscape = Landscape::Meadow,
                         .task = "make two groups that are 7 in all."});
}

std::vector<Page> games() {
    const Arrangement tall{.size = 96, .perRow = 2};
    const Arrangement block{.size = 72, .perRow = 3};
    // The heaps are counted to suit the frames. The first page lacks 6 + 5 + 4 + 3 + 2 + 1 = 21
    // apples and has 22, and the last lacks 2 + 4 + 3 = 9 ladybirds and has 10, so one is left
    // over each time. A frame's first number must match the first number of its sentence. The free
    // beads have cards from 1 to 6 because two colours on seven beads can give no other numbers.
    return {
        cardPage({.sentence = "Count each part. How many are there in all?",
                  .figure = sheet({parting({1, "🌻"}, {6, "🌷"}, tall), parting({2, "🐝"}, {5, "🦋"}, tall),
                                   parting({3, "🐌"}, {4, "🐞"}, tall)},
                                  3),
                  .cards = {.numbers = upTo(1, 7)}}),
        freeBeadsPage("Colour each string in a new way, and lay its two numbers.", {.numbers = upTo(1, 6)}),
        fillingUpPage({.sentence = "Fill each row up to 7. How many did you add?",
                       .total = 7,
                       .frames = {{1, "1 + [6] = 7"},
                                  {2, "2 + [5] = 7"},
                                  {3, "3 + [4] = 7"},
                                  {4, "4 + [3] = 7"},
                                  {5, "5 + [2] = 7"},
                                  {6, "6 + [1] = 7"}},
                       .presentGlyph = "🍏",
                       .heap = {22, "🍎"},
                       .cell = 72,
                       .cards = {.numbers = upTo(1, 6)}}),
        freeMarkingPage("Tap the crayon first. Colour some flowers, lay the numbers.", "🌸",
                        {.numbers = upTo(1, 6), .prefix = "Btn"}),
        cardPage(
            {.sentence = "Count each group, then add them up.",
             .figure = sheet({adding({3, "☀️"}, {4, "🪁"}, block), adding({6, "💧"}, {1, "🌈"}, block),
                              adding({5, "☂️"}, {2, "👢"}, block), adding({2, "🐸"}, {5, "🐌"}, block)},
                             2),
             .cards = {.numbers = upTo(1, 10)}}),
        fillingUpPage({.sentence = "Fill each row up to 7. Count the bees, then the ladybirds.",
                       .total = 7,
                       .frames = {{5, "[5] + [2] = 7"}, {3, "[3] + [4] = 7"}, {4, "[4] + [3] = 7"}},
                       .presentGlyph = "🐝",
                       .heap = {10, "🐞"},
                       .columns = 1,
                       .cell = 120,
                       .cards = {.numbers = upTo(1, 10)}}),
    };
}

std::vector<Page> practice() {
    // Both ends of namesFrom count: btn0 to btn6 are the seven berries, and btn7 to btn12 go with
    // the six cards from 1 to 6. Another berry would shift the names of the cards.
    return {sharingPage("Put the 7 berries on the two plates, and lay the numbers.", "🍓",
                        namesFrom("btn", 0, 6), upTo(1, 6), namesFrom("btn", 7, 12))};
}

}  // namespace

Lesson lesson14() {
    return {.title = "Making 7",
            .emblem = "🌈",
            .objectives = "find all the ways to make seven.",
            .theme = {Landscape::Meadow, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
