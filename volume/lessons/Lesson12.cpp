#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Dots.h"
#include "pages/Sums.h"
#include "pages/Trails.h"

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
    const Arrangement wide{.size = 130};
    const auto domino = [](int left, int right) {
        return column({row({pips(left, colour::green, 170), pips(right, colour::orange, 170)}, 0),
                       numberSentence(std::to_string(left) + numbered(" + ", right) + " = [6]")});
    };
    return {
        rowsOfSixPage({.sentence = "Colour each group like its crayon, then add them up.",
                       .clue = RowsOfSix::Clue::Crayons,
                       .leading = {2, 3, 4, 5},
                       .cards = {.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, .prefix = "nbtn"}}),
        cardPage({.sentence = "More friends come to the pond. How many are there now?",
                  .figure = sheet(
                      {addingInLine({2, "🐸"}, {4, "🐢"}, wide), addingInLine({3, "🦆"}, {3, "🐥"}, wide),
                       addingInLine({1, "🦩"}, {5, "🐟"}, wide)},
                      1),
                  .cards = {.numbers = upTo(1, 8)}}),
        lilyPadsPage("Take the crayon. Join frog to fly by the pads that make 6.", 6,
                     {"2 + 2", "4 + 2", "1 + 4"}, {"3 + 3", "3 + 1"}),
        cardPage(
            {.sentence = "How many spots has each domino?",
             .figure = sheet(
                 {domino(1, 5), domino(4, 2), domino(3, 3), domino(6, 0), domino(2, 4), domino(5, 1)}, 3),
             .cards = {.numbers = upTo(1, 6)}}),
    };
}

std::vector<Page> practice() {
    // to come
    return {};
}

}  // namespace

Lesson lesson12() {
    return {.title = "Adding to 6",
            .emblem = "🐸",
            .objectives = "add two numbers to make six.",
            .theme = {Landscape::Pond, colour::green},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
