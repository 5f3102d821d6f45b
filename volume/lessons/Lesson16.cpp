/*
 * Builds the lesson on parting 8 and 9 into two groups, with lesson16 as its one visible function.
 * Many questions can be answered in more than one order, so several pages carry lists of further
 * right answers and of answers that only look right. Each list gives one number for every box,
 * panel by panel, and so depends on the order and the number of boxes in the figure. Change a
 * panel and its stretch of each list must change with it.
 */
#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/Dots.h"
#include "pages/Links.h"
#include "pages/Matching.h"
#include "pages/Pairings.h"
#include "pages/Pens.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // Each row's whole number stands at its left, so that the two rows fit one above the other.
    return scenePage(
        {.sentence = "Eight crabs and nine fish part into two groups in many ways.",
         .children = {partingInTurn({8, "🦀"}, {4, 3, 2, 1, 5, 6, 7}, 120, {-700, 0}).at({1010, 500}),
                      partingInTurn({9, "🐠"}, {4, 5, 3, 6, 2, 7, 1, 8}, 120, {-760, 0}).at({1030, 840})}});
}

Page exploration() {
    // Both books open on an empty frame, so that nothing parted shows before a number is tapped.
    // It also shifts the rest by one: the way that starts with 3 is frame 4 in both.
    std::vector<Node> left{clip()};
    std::vector<Node> right{clip()};
    Scene scene{.sentence = "Tap a number. How many more make 8?"};
    for (const int first : upTo(1, 7)) {
        const auto side = [](int count, Color color) {
            return column({caption(std::to_string(count)),
                           penned(lively(group({count, "🐙"}, {.size = 170, .perRow = 4})), color)},
                          24)
                .asClip();
        };
        // The two lists grow together, so the same frame in each always makes 8: for 3, three
        // green on the left and 8 - 3 = 5 orange on the right.
        left.push_back(side(first, colour::green));
        right.push_back(side(8 - first, colour::orange));
        scene.buttons.push_back(words(numbered("a", first), std::to_string(first)));
    }
    // The whole group of eight stands alone in the middle, and the two books lie to either side of
    // it, at x 560 and 1360.
    scene.children = {
        penned(lively(group({8, "🐙"}, {.size = 190, .perRow = 4}))).asClip().named("mc").at(midScene),
        flipbook(left).named("b1").at({560, 520}), flipbook(right).named("b2").at({1360, 520})};
    // The hands can be added only once the page exists, because each asks it where its button has
    // been placed.
    Page page = explorationPage(scene);
    // Hand c3 is set 104 above button a3, pointing down at it. Its number has to match the
    // button's, and both loops run from 1 to 7.
    for (const int number : upTo(1, 7)) {
        page.add(clip({emoji("👇", 80)})
                     .named(numbered("c", number))
                     .untouchable()
                     .at(page.positionOf(numbered("a", number)) - Point{0, 104}));
    }
    return page;
}

Page stickers() {
    return stickerBoard({.count = 20, .landscape = Landscape::Sea, .task = "make groups of 8 and of 9."});
}

std::vector<Page> games() {
    const Arrangement block{.size = 104, .perRow = 3};
    const Arrangement small{.size = 70, .perRow = 4};
    // Gives four boxes: for 2 and 6 they take 2, 6, 6 and 2. The wholes are not boxes, so the
    // answer lists leave them out.
    const auto pair = [&](const Things& first, const Things& second) {
        return column({mixedGroup({first, second}, block), bothWays(first.count, second.count)}, 24);
    };
    // Nine things that nothing parts, and boxes for one way of making 9 with them.
    const auto nine = [&](const std::string& glyph, int first) {
        return column({group({9, glyph}, block), bothWays(first, 9 - first)}, 24);
    };
    // 4 + 4 turned round is the same sum, so this panel has one sentence and two boxes. It is
    // padded to the size of a two-way panel to keep it in line with its neighbours.
    const Figure halves = column({mixedGroup({{4, "🐢"}, {4, "🐬"}}, block),
                                  padded(numberSentence("[4] + [4] = 8"), bothWays(4, 4).size)},
                                 24);
    // Each figure shows nine dots in two colours, with 9 printed as the whole and both parts left
    // blank. For 2 there are two purple dots, seven orange ones, and boxes for 2 and 7.
    std::vector<Figure> bonds;
    for (const int first : upTo(1, 8))
        bonds.push_back(
            column({row({dots({first, colour::purple}, 9, 34), dots({9 - first, colour::orange}, 9, 34)}, 4),
                    bond(given(9), blank(first), blank(9 - first))}));
    // The tiles hold 4 twice because it pairs with itself to make 8. In the page with two kinds,
    // the second look-alike lays 3, 5, 5, 3 under a picture of 2 and 6: a true sum in the wrong
    // panel. For the ways to make 9, withheld counts from 0, so 8 keeps back the 9 and not the 8,
    // which the right answers need. In the link page the fish stand for what they lack of 9, so 6
    // fish go with 3 octopuses.
    return {
        pairingTilesPage("Put the tiles in pairs that make 8 fish.", {1, 2, 3, 4, 4, 5, 6, 7}, 8, "🐟"),
        freeCardPage({.sentence = "Here are all the ways to make 9. Lay their numbers.",
                      .figure = sheet(bonds, 4),
                      .cards = {.numbers = upTo(1, 8)}}),
        cardPage({.sentence = "Count the two kinds. Write them both ways round.",
                  .figure = sheet({pair({2, "🐙"}, {6, "🐠"}), pair({3, "🦀"}, {5, "⭐"}),
                                   pair({1, "🐳"}, {7, "🦐"}), halves},
                                  4, 12),
                  .cards = {.numbers = upTo(1, 9)},
                  .alsoRight = {{6, 2, 2, 6, 3, 5, 5, 3, 7, 1, 1, 7, 4, 4}},
                  .lookAlikes = {{2, 6, 2, 6, 3, 5, 5, 3, 1, 7, 7, 1, 4, 4},
                                 {3, 5, 5, 3, 2, 6, 6, 2, 1, 7, 7, 1, 4, 4}}}),
        // Any four pairs that make 9 are right, so no picture parts the nine. A card leaves the tray once it
        // has been laid twice, and so no pair can be laid in two panels. An empty box counts as 0, so there
        // is no 9 card to lay beside one.
        cardPage({.sentence = "Find four different ways to make 9, each both ways round.",
                  .figure = sheet({nine("🐟", 1), nine("🐡", 2), nine("🐠", 3), nine("🐙", 4)}, 4, 12),
                  .cards = {.numbers = upTo(1, 9), .withheld = {8}},
                  .alsoRight = {{8, 1, 1, 8, 2, 7, 7, 2, 6, 3, 3, 6, 5, 4, 4, 5},
                                {3, 6, 6, 3, 5, 4, 4, 5, 7, 2, 2, 7, 1, 8, 8, 1}},
                  // A pair that is not turned round, and 9 with nothing: the child finds no 9 card to lay.
                  .lookAlikes = {{1, 8, 1, 8, 2, 7, 7, 2, 3, 6, 6, 3, 4, 5, 5, 4},
                                 {9, 0, 0, 9, 2, 7, 7, 2, 3, 6, 6, 3, 4, 5, 5, 4}}}),
        linkPage({.sentence = "Join each group of octopuses to the fish that make 9 with it.",
                  .rows = {{pictureItem(0, "1", "🐙", small), pictureItem(2, "2", "🐙", small),
                            pictureItem(4, "3", "🐙", small), pictureItem(6, "4", "🐙", small)},
                           {completing(pictureItem(5, "6", "🐠", small), 9),
                            completing(pictureItem(1, "8", "🐠", small), 9),
                            completing(pictureItem(7, "5", "🐠", small), 9),
                            completing(pictureItem(3, "7", "🐠", small), 9)}}}),
        freeCardPage({.sentence = "Lay pairs of cards that make 9, and watch the fish come.",
                      .figure = showingPairs({2, 3, 4, 5, 6, 7}, 9, "cir", "🐠", 3),
                      .cards = {.numbers = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}, .prefix = "nbtn"}}),
    };
}

std::vector<Page> practice() {
    return {pageHost(), beadStringsPage("Take the pen, tap a colour, and make 8 with two colours."),
            columnsOfNinePage("Make 9 in eight ways. Turn each pair round too.")};
}

}  // namespace

Lesson lesson16() {
    return {.title = "Making 8 and 9",
            .emblem = "🐙",
            .objectives = "find the ways to make eight and nine.",
            .theme = {Landscape::Sea, colour::purple},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
