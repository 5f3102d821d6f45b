#include "lessons/Lessons.h"
#include "pages/Charts.h"
#include "pages/Links.h"
#include "pages/NumberCards.h"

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
    enum Home { Hen, Basket, Nowhere };
    const auto thing = [](int index, const std::string& glyph, Home home) {
        return LinkItem{index, emoji(glyph, index < 2 ? 200 : 160), home};
    };
    Page sorting =
        linkPage({.sentence = "Join all the fruit to the basket, and the egg to the hen.",
                  .rows = {{thing(0, "🐔", Hen), thing(1, "🧺", Basket)},
                           {thing(2, "🍎", Basket), thing(3, "🍐", Basket), thing(7, "🥚", Hen),
                            thing(5, "🍓", Basket), thing(4, "🥾", Nowhere), thing(6, "🍇", Basket)}}});
    sorting.fails(sorting.trials.front().moves + linking({{4, 1}}));
    return {
        sorting,
        cardPage({.sentence = "Read the chart. How many of each animal are there?",
                  .figure = pictureChart({{7, "🐥"}, {7, "🐷"}, {5, "🐑"}, {1, "🐴"}, {5, "🐮"}, {2, "🐶"}}),
                  .cards = {.numbers = upTo(1, 10)}}),
        chartMakingPage("Tap the buttons to make charts. Then colour the bars.",
                        {{4, "🐔"}, {2, "🐰"}, {5, "🦆"}}, {{3, "🥕"}, {5, "🍅"}, {4, "🌽"}}),
    };
}

std::vector<Page> practice() {
    // to come
    return {};
}

}  // namespace

Lesson lesson27() {
    return {.title = "Count and chart",
            .emblem = "📊",
            .objectives = "count things, and show how many on a chart.",
            .theme = {Landscape::Farm, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
