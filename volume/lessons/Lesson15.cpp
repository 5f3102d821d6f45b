/*
 * Builds the lesson that adds and takes away with 7, and lesson15 gathers its parts. Besides the
 * pages it describes some trials: moves that a page has to accept or refuse. These reuse the first
 * trial that linkPage has already put in the page and add a line before or after it, so they must
 * be written once the page is built and before it is copied into the returned list. On link pages
 * each item's first argument is its own number, and the trials name lines by a pair of these.
 */
#include "lessons/Lessons.h"
#include "pages/Boxes.h"
#include "pages/Links.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // 4 and 3 fish make the 7; the three bubbles are a separate argument and no part of the sum.
    Page page = jumpingSumScene("Tap the fish to make them dance. How many fish are there?", {4, "🐠"},
                                {3, "🐡"}, {3, "🫧"});
    // A child who hears "tap the fish" taps the fish in the water.
    page.plays({tap(page.positionOf("b1"))});
    // The tap goes to a place and not to a name, so it lands where b1 is drawn even if the scene
    // is laid out anew.
    return page;
}

Page exploration() {
    // The upper row shows 5 + 2 = 7 and the lower one 7 - 3 = 4.
    return scenePage({.sentence = "Watch the fish come and go. Then tap the blue arrow.",
                      .children = {joining({5, "🐠"}, {2, "🐠"}, 150, {0, -140}).at({960, 420}),
                                   leaving({7, "🐟"}, 3, 150, {0, -140}).at({960, 800})}});
}

Page stickers() {
    return stickerBoard({.count = 14,
                         .own = "1 2 3 4 5 6 + - = 🐠 🐟 7 🦀 🐡",
                         .landscape = Landscape::Sea,
                         .task = "tell a story with 7 in it."});
}

/// Five questions: three above, and two in the middle below.
Figure threeAndTwo(const std::vector<Figure>& questions) {
    constexpr double gap = 16;
    // Needs at least three questions, as the split at begin() + 3 would otherwise run past the
    // end. The plates are kept in a variable because both halves must take their iterators from
    // the same list.
    const auto plates = onPlates(questions, 8);
    return column(
        {row({plates.begin(), plates.begin() + 3}, gap), row({plates.begin() + 3, plates.end()}, gap)}, gap);
}

std::vector<Page> games() {
    const Arrangement tiny{.size = 58, .perRow = 3};
    const Arrangement block{.size = 84, .perRow = 4};
    const Arrangement small{.size = 70, .perRow = 4};
    // Three rows of links need low plates, to leave room for the lines between them.
    const auto low = [](int index, const std::string& terms, const std::string& bearer) {
        return sumItem(index, terms, bearer, 60);
    };
    // The whale is item 6. Items 0, 3, 4 and 5 make 7, while item 1 makes 6 and item 2 makes 5.
    // Those two stand in the middle of their rows, one above the whale and one below it, and the
    // trial that follows depends on that order.
    Page whale = linkPage({.sentence = "Tap the crayon first. Join the whale to every sum of 7.",
                           .rows = {{low(0, "3 + 4", "🐠"), low(1, "2 + 4", "🐟"), low(3, "6 + 1", "🐡")},
                                    {low(6, "7", "🐳")},
                                    {low(4, "2 + 5", "🐟"), low(2, "4 + 1", "🐠"), low(5, "4 + 3", "🐡")}},
                           .gated = true});
    // A line between two sums that make no 7 runs through the whale's dots.
    whale.fails(whale.trials.front().moves + linking({{1, 2}}));
    // The pictures 0 to 4 leave 5, 2, 3, 4 and 1, so their partners are items 9, 6, 7, 8 and 5. In
    // the trial below, picture 0 is first joined to item 6, which says 2, and then to its right
    // answer; the wrong line has to come first to be replaced.
    Page left =
        linkPage({.sentence = "How many are left? Join each picture to its number.",
                  .rows = {{pictureItem(0, "7 - 2", "🐠", small), pictureItem(1, "7 - 5", "🦀", small),
                            pictureItem(2, "7 - 4", "⭐", small), pictureItem(3, "7 - 3", "🐡", small),
                            pictureItem(4, "7 - 6", "🐙", small)},
                           {sumItem(5, "1", "🪸"), sumItem(6, "2", "🪸"), sumItem(7, "3", "🪸"),
                            sumItem(8, "4", "🪸"), sumItem(9, "5", "🪸")}}});
    // A wrong line, which the right one from the same picture replaces.
    left.cheers(linking({{0, 6}}) + left.trials.front().moves);
    // Where every card is used, the cards are just the numbers of the boxes: five sums with three
    // boxes each need 15 cards, among them five 7s. In the page with a card left over, the answers
    // are 7, 3, 7, 6, 2 and 7, so the 4 is the spare. In the last page each middle number gets one
    // line from above and one from below, as 5 does from 2 + 3 and 7 - 2.
    return {
        whale,
        cardPage({.sentence = "How many in all? How many are left?",
                  .figure = picturedSums({"3 + 4 = [7]", "5 + 2 = [7]", "1 + 6 = [7]", "7 - 3 = [4]",
                                          "7 - 2 = [5]", "7 - 5 = [2]"},
                                         "🐠", "🦀", block),
                  .cards = {.numbers = upTo(2, 7)}}),
        cardPage(
            {.sentence = "Count each group, then add them up. Use every card.",
             .figure = threeAndTwo({adding({2, "🐬"}, {5, "🐟"}, tiny), adding({3, "🦑"}, {4, "🐙"}, tiny),
                                    adding({4, "🦀"}, {3, "⭐"}, tiny), adding({5, "🐠"}, {2, "🐢"}, tiny),
                                    adding({6, "🦐"}, {1, "🐳"}, tiny)}),
             .cards = {.numbers = {2, 2, 3, 3, 4, 4, 5, 5, 6, 1, 7, 7, 7, 7, 7}, .room = doubleTray}}),
        left,
        cardPage({.sentence = "Add or take away. One card is left over.",
                  .figure = picturedSums({"4 + 3 = [7]", "7 - 4 = [3]", "2 + 5 = [7]", "7 - 1 = [6]",
                                          "7 - 5 = [2]", "6 + 1 = [7]"},
                                         "🐢", "🐬", block),
                  .cards = {.numbers = {2, 3, 4, 6, 7, 7, 7}}}),
        linkPage({.sentence = "Join every sum to its answer in the middle row.",
                  .rows = {{low(0, "2 + 3", "🐟"), low(1, "3 + 4", "🐟"), low(2, "3 + 1", "🐟"),
                            low(3, "4 + 2", "🐟")},
                           {sumItem(4, "4"), sumItem(5, "5"), sumItem(6, "6"), sumItem(7, "7")},
                           {low(8, "7 - 1", "🦀"), low(9, "7 - 0", "🦀"), low(10, "7 - 2", "🦀"),
                            low(11, "7 - 3", "🦀")}}}),
    };
}

std::vector<Page> practice() {
    // Every sum must make 6 or 7, the numbers of the two tanks. Here three make 6 and four make 7.
    return {twoTanksPage("Drag each fish into the tank that shows its answer.",
                         {"3 + 4", "7 - 1", "2 + 5", "6 + 1", "3 + 3", "4 + 2", "5 + 2"}, 6, 7)};
}

}  // namespace

Lesson lesson15() {
    return {.title = "Sums with 7",
            .emblem = "🐠",
            .objectives = "add and take away with seven.",
            .theme = {Landscape::Sea, colour::orange},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
