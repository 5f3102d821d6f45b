/*
 * Builds the lesson on sorting and counting things in charts. In the scene and the exploration,
 * journeys carry scattered pictures into columns or bars, and the totals are shown once they are
 * gathered. The games and the practice have the child join, read, make and colour, and two pages
 * also record a set of moves that must fail. lesson27 collects the pages.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Charts.h"
#include "pages/Dots.h"
#include "pages/Links.h"
#include "pages/NumberCards.h"
#include "pages/Pens.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    const std::vector<const char*> kinds{"🐷", "🐔", "🐮"};
    Node chart = clip();
    Node totals = clip();
    std::vector<int> heights(kinds.size());
    std::vector<Journey> journeys;
    // Three by three gives nine starting places, one for each animal in the loop below. A tenth
    // animal would read past the end.
    const auto starts = cells({-860, -260, 860, 560}, 3, 3);
    // heights counts the animals already in each line, and is raised only after it has set the
    // place. The first pig therefore lands at y = 250, the second at 115 and the third at -20.
    // After the loop it holds the totals 3, 4 and 2, which is why the captions are made
    // afterwards.
    for (const int kind : {0, 1, 1, 2, 1, 0, 2, 1, 0}) {
        journeys.push_back({emoji(kinds[kind], 120),
                            starts[journeys.size()],
                            {220.0 + 220 * kind, 250.0 - 135 * heights[kind]++}});
    }
    for (const int kind : {0, 1, 2}) {
        chart.children.push_back(
            box({170, 570}, {.fill = colour::mist, .stroke = colour::blue}).at({220.0 + 220 * kind, 45}));
        totals.children.push_back(caption(std::to_string(heights[kind]), 64).at({220.0 + 220 * kind, -300}));
    }
    // Where the animals were, the tallest line's animal shows at last, crowned.
    totals.children.push_back(clip({emoji("👑", 130).at({0, -190}), bobbing(emoji(kinds[1], 260)),
                                    caption(std::to_string(heights[1]), 90).at({0, 210})})
                                  .at({-480, 0}));
    // The crowned animal is fixed as kinds[1], the hens with four, and isn't worked out from
    // heights. Another order or mix of animals may need another index.
    return scenePage({.sentence = "The animals line up in a chart. Which line is the tallest?",
                      .children = {gathering(journeys, chart, totals).at(midScene)},
                      .board = true});
}

Page exploration() {
    // heapX and y are measured from the middle of the scene. Both grids have eight cells, so
    // things.count may not go above 8.
    const auto bar = [](const Things& things, double heapX, double y) {
        const auto heap = cells({heapX, -330, 540, 300}, 4, 2);
        const auto places = cells({-600, y, 1120, 0}, 8, 1);
        std::vector<Journey> journeys;
        // Stepping by 3 through eight cells visits 0, 3, 6, 1, 4, 7 and so on without repeating,
        // so the heap looks mixed and no two fruits share a cell.
        for (int k = 0; k < things.count; ++k)
            journeys.push_back(
                {swaying(emoji(things.glyph, 120), 6, 40 + 5 * k), heap[k * 3 % 8], places[k]});
        return onDemand(gathering(journeys, countingFrame(8, 8, 140).at({-40, y}),
                                  caption(std::to_string(things.count)).at({640, y})));
    };
    // The tap areas are the heaps seen from the page's corner: -640 + 960 = 320 and -330 + 540 =
    // 210. When a heap moves, its rectangle has to move with it.
    return explorationPage(
        {.sentence = "Tap a fruit to put it in the chart. Which has more?",
         .children = {bar({6, "🍎"}, -640, 110).named("b1").at(midScene),
                      bar({4, "🍐"}, 100, 270).named("b2").at(midScene)},
         .buttons = {picture("a1", "🍎"), picture("a2", "🍐")},
         .alsoTapped = {{"a1", {320, 210, 540, 300}}, {"a2", {1060, 210, 540, 300}}},
         .intro = Page::Intro::Cued,
         .board = true,
         .sounds = {{"s_hw1", spoken("There are six apples.")}, {"s_hw2", spoken("There are four pears.")}}});
}

Page stickers() {
    return stickerBoard({.count = 4,
                         .own = "🐷 🐔 🐮 🐴",
                         .landscape = Landscape::Farm,
                         .copyScale = 3,
                         .task = "give each animal a place on the farm."});
}

std::vector<Page> games() {
    // Things with the same home belong together. Only the boot has Nowhere, so it has no partner.
    // The enum is unscoped, which lets a home convert to a plain number.
    enum Home { Hen, Basket, Nowhere };
    const auto thing = [](int index, const std::string& glyph, Home home) {
        return LinkItem{index, emoji(glyph, index < 2 ? 200 : 160), home};
    };
    Page sorting =
        linkPage({.sentence = "Join all the fruit to the basket, and the egg to the hen.",
                  .rows = {{thing(0, "🐔", Hen), thing(1, "🧺", Basket)},
                           {thing(2, "🍎", Basket), thing(3, "🍐", Basket), thing(7, "🥚", Hen),
                            thing(5, "🍓", Basket), thing(4, "🥾", Nowhere), thing(6, "🍇", Basket)}}});
    // Takes the moves that solve the page and adds a line from the basket, 1, to the boot, 4.
    // Doing everything right is not enough if the boot is joined as well. This has to happen
    // before the page is copied into the list.
    sorting.fails(sorting.trials.front().moves + linking({{1, 4}}));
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
    // One tap on a1 picks the paint for all the boxes that follow, so b5 and b6 are the right
    // boxes in the wrong colour.
    Page chart =
        barChartPage("Take the pen. From the arrow, red for apples, green for pears.", {3, "🍎"}, {2, "🍐"});
    // The pears' boxes in the apples' red.
    chart.fails({tap("pen"), tap("a1"), tap("b1"), tap("b2"), tap("b3"), tap("b5"), tap("b6")});
    return {chart};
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
