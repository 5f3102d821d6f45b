/*
 * Builds a lesson on adding up to 5, with pictures, dice and sums to be joined to their answers.
 * Small lambdas in games() and practice() make the repeated pieces, so that a page reads as a list
 * of numbers. Two kinds of index appear: on the linking page it only tells the items apart, while
 * in practice() equal indices on the two sides mark a sum and its answer. Nothing is shared
 * between the functions, and lesson09() gathers their results.
 */
#include "lessons/Lessons.h"
#include "pages/Dots.h"
#include "pages/Links.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"
#include "pages/Title.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Three rabbits play. Two more come. Now there are 5.",
                      .children = {joining({3, "🐇"}, {2, "🐇"}, 200, {0, -300}).at(onTheGround)}});
}

Page exploration() {
    // Both groups are also used in the row of five, so that the joined and the separate pictures
    // show the same animals at the same size.
    const Figure three = lineOf({3, "🐰"}, 190, 40);
    const Figure two = lineOf({2, "🐹"}, 190, 40);
    const Figure all = row({three, two}, 140);
    // The shifts lay the two groups over their places in the joined row. The row is 650 + 140 +
    // 420 = 1210 wide, so the pair is centred 605 − 210 = 395 to the right. A new size or gap
    // needs new shifts, and a new rectangle for btnT0.
    Scene scene{
        .sentence = "Count the animals. Then tap the signs to put them together.",
        .children =
            {penned(lively(all), colour::purple).asClip().named("mc1").at(onTheGround),
             penned(lively(three)).asClip().named("mc2").at(onTheGround - Point{285, 0}),
             penned(lively(two), colour::orange).asClip().named("mc3").at(onTheGround + Point{395, 0}),
             caption("3 + 2 = 5", 120).named("mc4").at({960, 320})},
        .buttons = {words("btnT0", "123"), words("a1", "+"), words("a2", "=")},
        .alsoTapped = {{"btnT0", {330, 590, 1260, 220}}},
        .intro = Page::Intro::Cued};
    // Names start from 0 and the numbers shown from 1, so btn0 reads 1.
    int index = 0;
    // An animal's position is measured from the middle of the row, so the row's own place is added
    // before the number is raised 190 above it.
    for (const Node& animal : all.parts) {
        scene.children.push_back(caption(std::to_string(index + 1))
                                     .named(numbered("btn", index))
                                     .at(onTheGround + animal.position() - Point{0, 190}));
        ++index;
    }
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard({.count = 10,
                         .own = "+ = 🐰 🥕",
                         .landscape = Landscape::Meadow,
                         .task = "tell a story about adding."});
}

std::vector<Page> games() {
    // Each number is listed once, yet the four sums of the first card page alone use 5 twice and 4
    // three times. The pages that share this set rely on a card being good for more than one box.
    const Cards cards{.numbers = upTo(1, 5)};
    const Arrangement small{.size = 110};
    const Arrangement wide{.size = 170};
    // The spots are only a picture, so the value goes along with them for adding() to count.
    const auto dice = [](int first, int second) {
        return adding({pips(first, colour::red, 200), first}, {pips(second, colour::blue, 200), second});
    };
    // The sentence is typed apart from the groups and must agree with them. Tulips come as 2 and 2
    // with one sunflower between, so the sum is 4 + 1 and not three terms.
    const auto mingled = [](const std::vector<Things>& things, const std::string& terms) {
        return column({penned(mixedGroup(things, {.size = 200, .perRow = 3})), numberSentence(terms)}, 40);
    };
    // The count is text because it is the value that a sum has to match, as "3" does for 2 + 1.
    const auto carrots = [](int index, const std::string& count) {
        return pictureItem(index, count, "🥕", {.size = 96, .perRow = 3});
    };
    // In the mixed page each of the two sums may be laid either way round. That makes four right
    // answers: the one in the sentences and the three in alsoRight. The look-alike puts each sum
    // under the other picture, which is wrong. On the linking page the indices 0 to 8 are used
    // once each across both rows, and the box with one carrot belongs to no sum.
    return {
        titlePage("Let's add with the animals! Press the arrow to begin.", {3, "🐇"}, {2, "🐿️"}),
        cardPage({.sentence = "Count each group, then add them up.",
                  .figure = sheet({adding({3, "🐰"}, {2, "🥕"}, small), adding({2, "🐝"}, {2, "🌻"}, small),
                                   adding({1, "🦔"}, {4, "🍎"}, small), adding({3, "🐞"}, {1, "🍀"}, small)},
                                  2),
                  .cards = cards}),
        answersAloneFail(cardPage({.sentence = "Count each group, then how many are playing now.",
                                   .figure = sheet({addingInLine({2, "🐇"}, {3, "🐇"}, wide),
                                                    addingInLine({3, "🦋"}, {2, "🦋"}, wide),
                                                    addingInLine({4, "🐑"}, {1, "🐑"}, wide)},
                                                   1, 12),
                                   .cards = cards,
                                   .lookAlikes = {{3, 2, 5, 3, 2, 5, 4, 1, 5}}})),
        cardPage({.sentence = "Count the spots on both dice, then add them up.",
                  .figure = sheetOfThree(dice(1, 1), dice(3, 2), dice(2, 2)),
                  .cards = cards}),
        cardPage({.sentence = "Count each kind, then add them up.",
                  .figure = sheet(
                      {mingled({{2, "🌷"}, {1, "🌻"}, {2, "🌷"}}, "[4] + [1] = [5]"),
                       mingled({{1, "🐿️"}, {1, "🐇"}, {1, "🐿️"}, {2, "🐇"}}, "[2] + [3] = [5]")},
                      2, 40),
                  .cards = {.numbers = upTo(1, 9)},
                  .alsoRight = {{1, 4, 5, 2, 3, 5}, {4, 1, 5, 3, 2, 5}, {1, 4, 5, 3, 2, 5}},
                  .lookAlikes = {{2, 3, 5, 4, 1, 5}}}),
        linkPage({.sentence = "Join each sum to the box with that many carrots, dot to dot.",
                  .rows = {{sumItem(0, "2 + 1", "🐰"), sumItem(3, "2 + 3", "🐰"), sumItem(1, "1 + 1", "🐰"),
                            sumItem(2, "1 + 3", "🐰")},
                           {carrots(4, "1"), carrots(5, "2"), carrots(6, "3"), carrots(7, "4"),
                            carrots(8, "5")}}}),
    };
}

std::vector<Page> practice() {
    // Sets a picture of the sum above the face that sumItem() made. The old face is read before
    // the new one replaces it, and the index and value stay as they were.
    const auto meal = [](int index, const std::string& terms) {
        LinkItem item = sumItem(index, terms);
        item.face = column({sumPicture(terms, "🥕", "🥬", {.size = 70}), item.face});
        return item;
    };
    // The rabbits are out of order but keep the index of their sum: 2 + 3 is 1, and so is the
    // rabbit with 5. The added run first joins a1 to b2, which is 2 + 3 to 2, then a3 to b1, which
    // is 3 + 1 to 5. It ends with the moves of the first trial, which must therefore exist by
    // then.
    Page page = twoSidesPage(
        "Tap a sum, then the rabbit that shows its answer.",
        {meal(1, "2 + 3"), meal(2, "1 + 1"), meal(3, "3 + 1"), meal(4, "1 + 2")},
        {sumItem(2, "2", "🐰"), sumItem(4, "3", "🐰"), sumItem(3, "4", "🐰"), sumItem(1, "5", "🐰")});
    // A wrong line, which a new one from the same sum replaces, and one to the same rabbit too.
    page.cheers(Moves{tap("a1"), tap("b2"), tap("a3"), tap("b1")} + page.trials.front().moves);
    return {page};
}

}  // namespace

Lesson lesson09() {
    return {.title = "Adding up to 5",
            .emblem = "🐰",
            .objectives = "add two numbers, to make up to five.",
            .theme = {Landscape::Meadow, colour::pink},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
