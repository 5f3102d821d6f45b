/*
 * Builds a lesson on the pairs of numbers that make 10. lesson19() collects the pages from the
 * helpers above it, and many of them take one part and work out the other as 10 less that part.
 * Most pages come whole from a page builder, but pairsBothWays() puts its own together from sum
 * panels, link rows and a card table. There the order of steps matters, since later steps look up
 * or collect what earlier ones placed.
 */
#include <algorithm>
#include <span>

#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Counters.h"
#include "pages/Dots.h"
#include "pages/Easel.h"
#include "pages/Links.h"
#include "pages/Matching.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// The list holds each first part from 1 to 9 once, so every split leaves something in both groups.
Page scene() {
    return scenePage({.sentence = "Ten balls part into two groups, in many ways.",
                      .children = {partingInTurn({10, "🏀"}, {5, 4, 3, 2, 1, 6, 7, 8, 9}).at({960, 740})}});
}

Page exploration() {
    const Point frame{960, 630};
    const Point sum{960, 290};
    // Makes the finished picture for one button. It sits on the same two points as the plain frame
    // and its caption, so that it covers them when shown.
    const auto filledWith = [&](const std::string& name, int red) {
        // Red goes in first, so the blue counters are the last parts of the figure. The next line
        // depends on that order.
        Figure counters = tenFrame({{red, colour::red}, {10 - red, colour::blue}}, 200);
        // Makes just the added counters bob, changing them in place: for 7 red, the last 3 parts.
        // The figure needs at least 10 - red parts, and red may not be above 10.
        for (Node& added : std::span(counters.parts).last(10 - red)) added = bobbing(added, 14, 30);
        // For red = 7 the pieces join into "7 + 3 = 10".
        return clip({counters.asClip().at(frame),
                     caption(std::to_string(red) + numbered(" + ", 10 - red) + " = 10", 110).at(sum)})
            .named(name);
    };
    return explorationPage(
        {.sentence = "Tap a number. How many more will fill the box of 10?",
         .children = {tenFrame({{10, colour::mist}}, 200).asClip().at(frame), caption("10", 110).at(sum),
                      filledWith("b1", 7), filledWith("b2", 4)},
         .buttons = {words("a1", "7"), words("a2", "4")},
         .intro = Page::Intro::Cued,
         .board = true});
}

// Spaces part the stickers in the list, so "10" is one sticker and not a 1 and a 0.
Page stickers() {
    return stickerBoard({.count = 22,
                         .own = "🔴 🔵 ⚽ 🏀 🧸 🚗 🎈 🎲 🎁 🤖 + = 1 2 3 4 5 6 7 8 9 10",
                         .landscape = Landscape::Room,
                         .task = "make two groups that are 10 in all."});
}

// Two tasks share this page: joining the groups below, and filling in the sums above them. The
// upper groups, the panels and the columns go by the same index, so their orders must match.
Page pairsBothWays() {
    const Arrangement small{.size = 52};
    // completing() makes the partner stand for what is still needed to reach 10, so a group of 2
    // goes with the 8 footballs and not with another 2.
    const auto partner = [&](int index, const char* count) {
        return completing(pictureItem(index, count, "🏀", small), 10);
    };
    const LinkQuestion question{
        .rows = {{pictureItem(0, "3", "⚽", small), pictureItem(1, "5", "⚽", small),
                  pictureItem(2, "4", "⚽", small), pictureItem(3, "8", "⚽", small)},
                 {partner(4, "2"), partner(5, "5"), partner(6, "7"), partner(7, "6")}}};
    const Rect work = layout::work;

    Page page{.sentence = "Join groups that make 10. Write each pair above it, both ways."};
    // Each pair's sums stand straight above the group of the upper row that begins it, on one backing, so
    // that the box for each pair is plain.
    constexpr double sums = 250;
    // In the order of the upper row: 3, 5, 4, 8. Reordering one without the other would put sums
    // above the wrong group.
    const std::vector<Figure> panels{bothWays(3, 7), bothWays(5, 5), bothWays(4, 6), bothWays(8, 2)};
    const auto columns = cells({work.x, work.y, work.width, sums}, static_cast<int>(panels.size()), 1);
    // Gathers the blanks panel by panel. The lists of cards laid below follow this order, four
    // values to a panel.
    std::vector<Blank> blanks;
    for (std::size_t k = 0; k < panels.size(); ++k) {
        const Size size = panels[k].size;
        const Point at = columns[k];
        const auto placed = page.place(panels[k], {at.x - size.width / 2, work.y, size.width, sums});
        blanks.insert(blanks.end(), placed.begin(), placed.end());
    }
    // The rows take what is left of the work area under the sums, with a gap of 12. They have to
    // be added before the backings are measured, as the loop below looks for their nodes by name.
    const Moves links = joining(
        page, addLinkRows(page, question, {work.x, work.y + sums + 12, work.width, work.height - sums - 12}));
    // Kept apart until the loop is done, because inserting into the page's children would shift
    // the nodes being searched.
    std::vector<Node> backings;
    for (std::size_t k = 0; k < panels.size(); ++k) {
        // The result is used without a test for a miss, so nodes btn0 to btn3 must be on the page
        // by now.
        const Node& group =
            *std::ranges::find(page.root.children, numbered("btn", static_cast<int>(k)), &Node::name);
        // Behind the group's plate, but short of its dot, where lines start that cross other columns.
        const double bottom = group.position().y + group.extent().height / 2 - 2 * dotOverhang;
        // Taking 14 off the column's width leaves that much between neighbouring backings.
        const double width = work.width / static_cast<double>(panels.size()) - 14;
        const double top = work.y - 10;
        backings.push_back(
            box({width, bottom - top},
                {.fill = lighter(colour::purple, 0.85), .stroke = lighter(colour::purple, 0.5)}, 28)
                .untouchable()
                .at({columns[k].x, (top + bottom) / 2}));
    }
    // Put at the front of the children so that the backings lie behind the sums and groups already
    // there.
    page.root.children.insert(page.root.children.begin(), backings.begin(), backings.end());
    // The prefix differs in case from the "btn" of the groups, which keeps card names and group
    // names apart.
    const CardTable table(page, blanks, {.numbers = upTo(1, 10), .prefix = "Btn"});
    judgeTogether(page, table, links);
    page.cheers(links + table.laying({7, 3, 3, 7, 5, 5, 5, 5, 6, 4, 4, 6, 2, 8, 8, 2}));
    // Fails on the first panel alone: 3 + 7 is written twice, where the cheered answer has 7 + 3
    // and 3 + 7.
    page.fails(links + table.laying({3, 7, 3, 7, 5, 5, 5, 5, 4, 6, 6, 4, 8, 2, 2, 8}));
    // Each pair goes above its own group, not in any box.
    page.fails(links + table.laying({5, 5, 5, 5, 3, 7, 7, 3, 8, 2, 2, 8, 4, 6, 6, 4}));
    return page;
}

std::vector<Page> games() {
    // Square brackets mark the numbers to be filled in. For red = 2 the text is "[2] + [8] =
    // [10]", so all three are blanks.
    const auto frame = [](int red) {
        return row({tenFrame({{red, colour::red}, {10 - red, colour::blue}}, 62),
                    numberSentence(numbered("[", red) + numbered("] + [", 10 - red) + "] = [10]")},
                   24);
    };
    // Eight frames need eight 10s, and the other 16 cards are the parts from 2 + 8 to 9 + 1. On
    // the filling page the heap of 25 is just enough: 3 + 5 + 2 + 9 + 6. Position 9 in its cards,
    // counted from 0, is the 10, which fits none of its boxes.
    return {
        cardPage({.sentence = "Count the red dots, then the blue dots. How many in all?",
                  .figure = sheet(
                      {frame(2), frame(3), frame(4), frame(5), frame(6), frame(7), frame(8), frame(9)}, 2, 8),
                  .cards = {.numbers = {1, 2, 2, 3, 3,  4,  4,  5,  5,  6,  6,  7,
                                        7, 8, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10},
                            .room = doubleTray}}),
        beadsToTenPage("Colour the beads like the rings. Then count every string.", upTo(2, 9),
                       {.numbers = upTo(1, 10)}),
        rodsToTenPage("Drag a rod onto every row. Count the green, then the orange.", upTo(1, 8),
                      {.numbers = upTo(1, 9)}),
        fillingUpPage(
            {.sentence = "Fill each box up to 10. Count the red, then the blue.",
             .total = 10,
             .frames =
                 {{7, "7 + [3]"}, {5, "[5] + [5]"}, {8, "[8] + [2]"}, {1, "[1] + [9]"}, {4, "[4] + [6]"}},
             .presentGlyph = "🔴",
             .heap = {25, "🔵"},
             .columns = 5,
             .cell = 62,
             .cards = {.numbers = upTo(1, 10), .areaOrder = {0, 1, 2, 4, 3, 5, 6, 7, 8}, .withheld = {9}}}),
        easelPage("Draw one thing in each frame. Tap a crayon for colour."),
        pairsBothWays(),
    };
}

std::vector<Page> practice() {
    const auto frame = [](int index, int count, Color color) {
        return LinkItem{index, tenFrame({{count, color}}, 70), count};
    };
    // Both halves of a pair carry the same index: 7 blue dots have index 3, like the 3 red dots
    // they complete.
    const auto rest = [&](int index, int count) { return completing(frame(index, count, colour::blue), 10); };
    return {twoSidesPage("Tap red dots, then the blue dots that make 10 with them.",
                         {frame(1, 9, colour::red), frame(2, 6, colour::red), frame(3, 3, colour::red),
                          frame(4, 5, colour::red)},
                         {rest(3, 7), rest(1, 1), rest(4, 5), rest(2, 4)})};
}

}  // namespace

Lesson lesson19() {
    return {.title = "Making 10",
            .emblem = "🎳",
            .objectives = "find the pairs of numbers that make ten.",
            .theme = {Landscape::Room, colour::purple},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
