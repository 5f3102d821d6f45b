/*
 * Puts together the lesson on patterns. The repeating rows come from taking a position modulo the
 * pattern's length, so a short list of glyphs can fill a row of any length. The exploration hides
 * the end of each row behind question marks, and the games leave the end for the child to fill in.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Boxes.h"
#include "pages/Colouring.h"
#include "pages/Patterns.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    std::vector<Figure> body{emoji("😊", 190)};
    // Even segments are red and odd ones blue. The eighth, k = 7, is blue, so the answer is red.
    // The gap of -8 makes the segments overlap.
    for (int k = 0; k < 8; ++k) body.emplace_back(disc(160, solid(k % 2 == 0 ? colour::red : colour::blue)));
    return scenePage({.sentence = "The caterpillar grows. Red, blue, red, blue. What is next?",
                      .children = {appearing(row(body, -8), 20).at(onTheGround)}});
}

Page exploration() {
    const std::vector<std::vector<const char*>> patterns{{"🌷", "🌼"}, {"🐞", "🐞", "🦋"}, {"🍓", "🍐", "🍇"}};
    Scene scene{.sentence = "What comes next in each row? Tap the eyes to see.",
                .buttons = {picture("btnT0", "👀")},
                .alsoTapped = {{"btnT0", {1290, 190, 430, 690}}},
                .board = true};
    int index = 0;
    for (const Point place : cells({200, 190, 1520, 690}, 7, 3)) {
        const auto& pattern = patterns[index / 7];
        // The row picks the pattern and the column runs through it: in the second row, column 5
        // gives 5 % 3 = 2, the butterfly.
        const Node thing = emoji(pattern[index % 7 % pattern.size()], 160);
        // The first five cells show the same thing on both pages, so that all cells have two pages
        // and can turn together.
        const Node cell = index % 7 < 5 ? flipbook({thing, thing})
                                        : flipbook({swaying(caption("?", 100)), bobbing(thing, 24, 24)});
        // One cell carries the chime for the whole board; otherwise 21 would sound at once.
        scene.children.push_back(
            (index == 0 ? cell.cueing(2, chimeSound()) : cell).named(numbered("mc", index)).at(place));
        ++index;
    }
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard(
        {.count = 2, .own = "🌷 🌼", .landscape = Landscape::Meadow, .task = "make a pattern of flowers."});
}

std::vector<Page> games() {
    return {
        colourPatternPage("Colour the white parts to carry on each pattern.",
                          {{"110110110", {0, 1, 5}}, {"011101110111", {2, 3, 4}}}, {0x18FC02, 0xFC01FC}),
        threadingPage("Carry on the pattern. Then make your own.", {"🌸", "🍀", "🐞"}),
        colourPatternPage("Which colours come next? Colour the white balloons.",
                          {{"011011011", {0, 1, 2}}, {"11011011", {3, 4}}}),
        carryOnPage("Carry on each pattern. One piece is left over.",
                    {{{"🌷", "🐝"}, 6, 2}, {{"🍓", "🦋", "🦋"}, 7, 3}, {{"🦋", "🍄"}, 6, 2}},
                    {"🐌", "🌷", "🍓", "🐝", "🍄", "🦋", "🦋", "🦋"}),
    };
}

std::vector<Page> practice() {
    return {whatComesNextPage("What comes next? Drag the star under it.", {"🐞", "🐝", "🦋"},
                              {"🐝", "🦋", "🐞"})};
}

}  // namespace

Lesson lesson04() {
    return {.title = "Patterns",
            .emblem = "🐛",
            .objectives = "find out what comes next in a pattern.",
            .theme = {Landscape::Meadow, colour::purple},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
