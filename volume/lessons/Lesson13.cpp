/*
 * Builds the lesson on taking away from 6, one function for each part, with lesson13 putting the
 * parts together. Most pages come straight from a builder, but two are first kept in a variable
 * and given moves of their own: the sticker board gets a story that can be laid, and one colouring
 * page gets an answer that must fail. Such moves have to be added before the page goes into the
 * returned list, because a braced list copies its pages and later changes would not reach the
 * copy.
 */
#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Matching.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    // The "four" in the sentence is 6 - 2 worked out by hand, so it must follow the two counts.
    // The negative y sends the balloons upwards.
    return scenePage({.sentence = "Six balloons. Two fly away. Four are left.",
                      .children = {leaving({6, "🎈"}, 2, 200, {0, -330}).at({900, 740})}});
}

Page exploration() {
    // One figure serves both frames of mc0, plain and then penned, so the four that stay do not
    // change between them.
    const Figure four = lively(lineOf({4, "🎈"}, 190));
    // Frames count from 1, and this empty one is the first, so "= 4" and its spoken sentence wait
    // for frame 2.
    const Node nothing = clip();
    // The four balloons of mc0 and the two of mc2 make the 6. The extra area for the pin runs from
    // x 1160 to 1560 and from y 620 to 820. Its middle, (1360, 720), lies over the two balloons at
    // (1355, 720), so they can be tapped as well as the pin. Move mc2 and the area must move too.
    return explorationPage(
        {.sentence = "Tap the pin to pop two balloons. How many are left?",
         .children = {flipbook({four.asClip(), penned(four).asClip()}).named("mc0").at({740, 720}),
                      flipbook({nothing, caption("= 4", 120)})
                          .cueing(2, spoken("Six take away two leaves four."))
                          .named("mc1")
                          .at({1170, 340}),
                      flipbook({lively(lineOf({2, "🎈"}, 190)).asClip(),
                                group({2, "🎈"}, {.size = 190}, 2).asClip().faded(0.5)})
                          .cueing(2, popSound())
                          .named("mc2")
                          .at({1355, 720}),
                      flipbook({caption("6", 120), caption("6 − 2", 120)}).named("mc3").at({820, 340})},
         .buttons = {picture("btnT0", "📌"), words("btnT1", "=")},
         .alsoTapped = {{"btnT0", {1160, 620, 400, 200}}}});
}

Page stickers() {
    const Stickers board{.count = 30,
                         // The first twelve give six copies each: the numbers, the signs and three things.
                         .own = "0 1 2 3 4 5 6 - = 🎈 🚗 🚌 🚲 🐕 🐈 🍦 ⚽ 🧸 🐦",
                         .landscape = Landscape::Town,
                         .copyScale = 1.5,
                         .task = "tell a story about taking away."};
    // The story uses six balloons, which is every copy the board gives of one, so 🎈 has to stay
    // among the first twelve entries. The sum 6 - 3 = 3 needs two copies of the 3. Both
    // layingStickers calls take the same board that built the page.
    Page page = stickerBoard(board);
    // Six balloons, of which three fly away.
    page.plays(Moves{tap("btnMenu")} +
               layingStickers(board, {"🎈", "🎈", "🎈", "🎈", "🎈", "🎈"}, {180, 420}, 160) +
               layingStickers(board, {"6", "-", "3", "=", "3"}, {250, 790}));
    return page;
}

std::vector<Page> games() {
    const Arrangement block{.size = 90, .perRow = 3};
    const Arrangement line{.size = 125, .perRow = 6};
    const Cards digits{.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}};
    // The number of reds in each row, shared by the page and by the wrong answer built below, so
    // that the two cannot drift apart.
    const std::vector<int> reds{4, 3, 2, 1};
    Page byNumbers =
        rowsOfSixPage({.sentence = "From the arrow, colour as many red as its number, then blue.",
                       .clue = RowsOfSix::Clue::Numbers,
                       .leading = reds});
    // The reds are judged from the left end: as many at the right end are wrong.
    Colouring atTheRight;
    // Runs on through all four rows, giving the names btn0 to btn23 in reading order.
    int balloon = 0;
    // Entry 0 holds the reds and entry 1 the blues. In the first row count is 4, so btn0 and btn1
    // go to blue and btn2 to btn5 to red: the right number of reds, at the wrong end.
    for (const int count : reds) {
        for (int k = 0; k < 6; ++k)
            atTheRight.at(k < 6 - count ? 1 : 0).push_back(numbered("btn", balloon++));
    }
    byNumbers.fails(movesOf(atTheRight));
    // In the matching game the first argument ties a picture to its sum, as 0 does for 6 - 3, and
    // the sums are listed in another order so that they do not stand under their pictures. The
    // five answers, 3, 5, 1, 4 and 2, all differ, so no picture fits two sums.
    return {
        rowsOfSixPage({.sentence = "Colour crossed balloons blue, the rest red. How many are red?",
                       .clue = RowsOfSix::Clue::Crosses,
                       .leading = {4, 3, 2, 1},
                       .cards = {.numbers = digits.numbers, .prefix = "nbtn"}}),
        matchingPage("Drag each sum under the picture that tells its story.",
                     {pictureItem(0, "6 - 3", "🍉", block), pictureItem(1, "6 - 1", "🍭", block),
                      pictureItem(2, "6 - 5", "🍫", block), pictureItem(3, "6 - 2", "🍩", block),
                      pictureItem(4, "6 - 4", "🍪", block)},
                     {sumItem(1, "6 - 1"), sumItem(3, "6 - 2"), sumItem(4, "6 - 4"), sumItem(0, "6 - 3"),
                      sumItem(2, "6 - 5")}),
        byNumbers,
        answersAloneFail(
            cardPage({.sentence = "Count all the toys, the crossed out ones, and those left.",
                      .figure = sheet({takingAway({6, "🧸"}, 2, line), takingAway({6, "🚗"}, 3, line),
                                       takingAway({6, "🪁"}, 1, line), takingAway({6, "⚽"}, 4, line)},
                                      2),
                      .cards = digits})),
    };
}

std::vector<Page> practice() {
    std::vector<Figure> rows;
    // With gone at 2 the row crosses out two of six balloons and reads "6 - 2 = [4]". The answers
    // run down from 5 to 1, so the cards from 1 to 6 cover them.
    for (const int gone : upTo(1, 5)) {
        rows.push_back(row({group({6, "🎈"}, {.size = 108, .perRow = 6}, gone),
                            numberSentence(numbered("6 - ", gone) + numbered(" = [", 6 - gone) + "]")},
                           80));
    }
    return {cardPage({.sentence = "One more balloon pops each time. How many are left?",
                      .figure = sheet(rows, 1, 10),
                      .cards = {.numbers = upTo(1, 6)}})};
}

}  // namespace

Lesson lesson13() {
    return {.title = "Taking from 6",
            .emblem = "🎈",
            .objectives = "take some away from six, and see how many are left.",
            .theme = {Landscape::Town, colour::red},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
