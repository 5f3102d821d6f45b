/*
 * Builds the lesson on sums of 8 and 9, and lesson17 collects its parts. The opening scenes are
 * clips that start on a cue, and the games are mostly number boxes laid out by small local
 * helpers. For those games three things must agree: the boxes in the figure, the cards in the
 * tray, and the lists of right and wrong answers. Where the player numbers the boxes in another
 * order than the figure does, a table translates between them. The helpers only build figures and
 * keep no state.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Dots.h"
#include "pages/Links.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // Kept in a variable because its own frame count is read twice below: once as the length,
    // which therefore stays the same, and once to name the last frame.
    const Node story = joining({5, "🐝"}, {3, "🐝"}, 170, {0, -280}, {0, -300});
    return explorationPage(
        {.sentence = "Five bees are buzzing. Three more come. Now there are 8.",
         .children = {story.lasting(story.frames, {story.frames}).named("mc").at(onTheGround)},
         .intro = Page::Intro::Cued});
}

Page exploration() {
    // Gives a book of two frames with the same flowers and visitors: at first they are lined up,
    // and in the second the flowers hop and the visitors bob.
    const auto visited = [](const Things& flowers, const Things& visitors) {
        // Both frames take the flowers from this one figure, so the bed is the same in each.
        const Figure bed = lineOf(flowers, 150);
        return flipbook(
            {row({bed, lively(lineOf(visitors, 150))}, 50).asClip(),
             row({hopping(bed).lasting(70), bobbing(lineOf(visitors, 150).asClip(), 40, 20)}, 50).asClip()});
    };
    // The areas are given as left, top, width and height, and each is centred on its row: 300 +
    // 1320 / 2 = 960 and 500 + 180 / 2 = 590, which is where mc1 stands. The second is wider
    // because its row has one visitor more. The two sums share one place above the rows, so they
    // would overlap if both were shown.
    return explorationPage({.sentence = "Tap the bee or the butterfly, and add up its row.",
                            .children = {visited({5, "🌻"}, {3, "🐝"}).named("mc1").at({960, 590}),
                                         visited({5, "🌷"}, {4, "🦋"}).named("mc2").at({960, 810}),
                                         caption("5 + 3 = 8", 110).named("b1").at({960, 260}),
                                         caption("5 + 4 = 9", 110).named("b2").at({960, 260})},
                            .buttons = {picture("a1", "🐝"), picture("a2", "🦋")},
                            .alsoTapped = {{"a1", {300, 500, 1320, 180}}, {"a2", {220, 720, 1480, 180}}},
                            .intro = Page::Intro::Cued,
                            .outlivesRestart = {"mc1", "mc2"}});
}

Page stickers() {
    // No sticker gives more than two copies, so the eight are of several kinds.
    const Stickers board{.count = 29,
                         .own = "🐝 🌻 1 2 3 4 5 6 7 + = 8 9",
                         .landscape = Landscape::Meadow,
                         .task = "make 8 from animals and flowers."};
    Page page = stickerBoard(board);
    // Three flowers and five animals make the 8, as the sum 3 + 5 = 8 says. Apart from 🐝 and 🌻
    // they are not in the board's own list, so the trial relies on the board filling its other
    // places with them.
    page.plays(Moves{tap("btnMenu")} + layingStickers(board, {"🌻", "🌼", "🌷"}, {180, 300}, 160) +
               layingStickers(board, {"🐝", "🦋", "🐞", "🐰", "🐌"}, {180, 520}, 160) +
               layingStickers(board, {"3", "+", "5", "=", "8"}, {250, 790}));
    return page;
}

// A list of answers has one number for each box, in the player's order. The first page has 3 x 3
// boxes under the dots, 3 x 4 in the turned sums and 6 in the short ones, 27 in all, so each of
// its lists and its areaOrder must hold 27 entries. Position in areaOrder is the box as the figure
// counts it, and the value is the player's number: the turned sums come second in the figure but
// take 15 to 26.
std::vector<Page> games() {
    const Arrangement block{.size = 68, .perRow = 4};
    const Arrangement bonded{.size = 52, .perRow = 4};
    constexpr double visitor = 84;
    // Each box takes the colour of the dots above it, which the sum counts first.
    const auto spots = [](int first, int second) {
        return adding({dots({first, colour::orange}, 4, 42), first, colour::orange},
                      {dots({second, colour::purple}, 4, 42), second, colour::purple});
    };
    const auto quick = [](int first, int second) {
        // For 8 and 1 the label reads "8+1=" and the one box takes 9.
        return row({label(std::to_string(first) + numbered("+", second) + "=", 54), blank(first + second)},
                   16);
    };
    const auto turned = [&](const Things& first, const Things& second) {
        // Four boxes, without the wholes: 2 and 7 give 2, 7, 7 and 2.
        return column({penPerKind(first, second, 56), bothWays(first.count, second.count)});
    };
    // The parts and the whole in a bond, and then the sum each way round: no two rows ask the same.
    const auto thrice = [&](const Things& first, const Things& second) {
        // Nine boxes: three in the bond, and six in the two sums, where the true makes boxes of
        // the wholes as well. Three such panels start at boxes 0, 9 and 18, and this is why the
        // order table below repeats its swap at each of these places: 2, 0, 1, then 11, 9, 10,
        // then 20, 18, 19.
        return column({parting(first, second, bonded),
                       penned(bothWays(first.count, second.count, true), colour::purple)},
                      12);
    };
    // Two pages deal out exactly the cards that their boxes need. The sums 4 + 4, 5 + 4, 3 + 5 and
    // 6 + 3 have twelve boxes, which take 4 three times and 3, 5, 8 and 9 twice each. In the page
    // of visitors the look-alike swaps the answers of two pictures: 7 + 2 and 5 + 4 both make 9,
    // but the groups do not match. In the look-alike for the bonds one panel alone is left
    // unturned, and that is enough to be wrong. In the link page two bees belong to 8 and three to
    // 9.
    return {
        cardPage(
            {.sentence = "Add them up. Two sums under one picture go both ways round.",
             .figure = row({sheet({spots(2, 7), spots(6, 2), spots(3, 5)}, 1, 12),
                            column({sheet({turned({2, "🐝"}, {7, "🌸"}), turned({2, "🦋"}, {6, "🌻"}),
                                           turned({3, "🐞"}, {5, "🍀"})},
                                          3, 12),
                                    sheet({quick(8, 1), quick(5, 4), quick(4, 4), quick(7, 1), quick(5, 3),
                                           quick(1, 7)},
                                          3, 12)},
                                   24)},
                           24),
             // The player numbers the boxes of the dots first, then those of the short sums, then the rest.
             .cards = {.numbers = upTo(1, 9),
                       .areaOrder = {0,  1,  2,  3,  4,  5,  6,  7, 8,  15, 16, 17, 18, 19,
                                     20, 21, 22, 23, 24, 25, 26, 9, 10, 11, 12, 13, 14}},
             .alsoRight = {{2, 7, 9, 6, 2, 8, 3, 5, 8, 9, 9, 8, 8, 8, 8, 7, 2, 2, 7, 6, 2, 2, 6, 5, 3, 3, 5}},
             // A pair that is not turned round, and the dots counted purple first.
             .lookAlikes = {{2, 7, 9, 6, 2, 8, 3, 5, 8, 9, 9, 8, 8, 8, 8, 2, 7, 2, 7, 2, 6, 6, 2, 3, 5, 5, 3},
                            {7, 2, 9, 2, 6, 8, 5, 3, 8, 9, 9, 8, 8, 8,
                             8, 7, 2, 2, 7, 6, 2, 2, 6, 5, 3, 3, 5}}}),
        cardPage({.sentence = "How many bees and butterflies are there in all?",
                  .figure = picturedSums({"4 + 4 = [8]", "6 + 3 = [9]", "2 + 6 = [8]", "8 + 1 = [9]",
                                          "4 + 5 = [9]", "2 + 7 = [9]", "5 + 3 = [8]", "7 + 1 = [8]"},
                                         "🐝", "🦋", {.size = 72}, 4),
                  .cards = {.numbers = upTo(1, 10)}}),
        cardPage({.sentence = "Count each group, then add them up. Use every card.",
                  .figure = sheet({adding({4, "🌷"}, {4, "🌼"}, block), adding({5, "🐝"}, {4, "🍯"}, block),
                                   adding({3, "🐛"}, {5, "🦋"}, block), adding({6, "🍓"}, {3, "🐌"}, block)},
                                  2),
                  .cards = {.numbers = {3, 3, 4, 4, 4, 5, 5, 6, 8, 8, 9, 9}}}),
        cardPage(
            {.sentence = "Show the parts and the whole, then the sum both ways round.",
             .figure = sheet(
                 {thrice({4, "🐝"}, {5, "🌸"}), thrice({2, "🐦"}, {6, "🐛"}), thrice({3, "🐹"}, {6, "🥕"})}, 3),
             // A bond gives its whole first, and the player numbers the two parts before it.
             .cards = {.numbers = upTo(1, 10),
                       .areaOrder = {2,  0,  1,  3,  4,  5,  6,  7,  8,  11, 9,  10, 12, 13,
                                     14, 15, 16, 17, 20, 18, 19, 21, 22, 23, 24, 25, 26}},
             .alsoRight = {{4, 5, 9, 5, 4, 9, 4, 5, 9, 2, 6, 8, 6, 2, 8, 2, 6, 8, 3, 6, 9, 3, 6, 9, 6, 3, 9}},
             .lookAlikes = {{4, 5, 9, 4, 5, 9, 4, 5, 9, 2, 6, 8, 2, 6,
                             8, 6, 2, 8, 3, 6, 9, 3, 6, 9, 6, 3, 9}}}),
        // Either kind may be counted first, and so no box lies beside one of them.
        cardPage({.sentence = "Count the flowers and their visitors. How many in all?",
                  .figure = sheet({addingEitherWay({3, "🌻"}, {5, "🐝"}, visitor),
                                   addingEitherWay({5, "🌷"}, {4, "🦋"}, visitor),
                                   addingEitherWay({7, "🌼"}, {2, "🐞"}, visitor),
                                   addingEitherWay({1, "🌹"}, {8, "🐜"}, visitor)},
                                  2),
                  .cards = {.numbers = {1, 2, 3, 4, 5, 5, 7, 8, 8, 9, 9, 9}},
                  .alsoRight = {{5, 3, 8, 4, 5, 9, 2, 7, 9, 8, 1, 9}},
                  .lookAlikes = {{3, 5, 8, 7, 2, 9, 5, 4, 9, 1, 8, 9}}}),
        linkPage({.sentence = "Join every bee to the flower that shows its answer.",
                  .rows = {{sumItem(1, "6", "🌷"), sumItem(3, "7", "🌼"), sumItem(0, "8", "🌻"),
                            sumItem(2, "9", "🌸")},
                           {sumItem(5, "4 + 4", "🐝"), sumItem(6, "5 + 4", "🐝"), sumItem(4, "3 + 3", "🐝"),
                            sumItem(9, "8 + 1", "🐝"), sumItem(7, "5 + 2", "🐝"), sumItem(10, "3 + 6", "🐝"),
                            sumItem(8, "6 + 2", "🐝")}}}),
    };
}

std::vector<Page> practice() {
    // The first argument is again each item's own number and says nothing of the answer. Three
    // sums make 9 and two make 8, so each pot takes more than one bee and every bee has just one
    // pot.
    return {twoSidesPage(
        "Tap a honey pot, then a bee whose sum makes its number.",
        {sumItem(2, "8", "🍯"), sumItem(1, "9", "🍯")},
        {countedItem(1, "4 + 5", "🐝"), countedItem(2, "5 + 3", "🐝"), countedItem(4, "2 + 6", "🐝"),
         countedItem(3, "7 + 2", "🐝"), countedItem(5, "3 + 6", "🐝")})};
}

}  // namespace

Lesson lesson17() {
    return {.title = "Adding to 8 and 9",
            .emblem = "🐝",
            .objectives = "add two numbers to make eight or nine.",
            .theme = {Landscape::Meadow, colour::yellow},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
