#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Counters.h"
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
    const Arrangement tall{.size = 96, .perRow = 2};
    const Arrangement block{.size = 72, .perRow = 3};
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
                       .cards = {.numbers = upTo(1, 6)}}),
        freeMarkingPage("Take the crayon, colour some flowers, and lay the numbers.", "🌸",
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
    // to come
    return {};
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
