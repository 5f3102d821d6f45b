/*
 * Builds a lesson on taking away from 8 and 9. lesson18() is the one function visible outside; it
 * calls the helpers in the unnamed namespace, which share no state, and gathers their pages into
 * one Lesson. Pictures, sentences, answers and sample moves are mostly separate literals, so a
 * number changed in one has to be changed in the others on that page. The other lessons use the
 * same helper names, and the unnamed namespace keeps them from clashing when linked.
 */
#include "lessons/Lessons.h"
#include "pages/Links.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// The 9 and 3 given to leaving() have to agree with the sentence: 9 − 3 leaves the six it names.
Page scene() {
    return scenePage({.sentence = "Nine nuts. The squirrel takes three. Six are left.",
                      .children = {emoji("🐿️", 200).at({1740, 470}),
                                   leaving({9, "🌰"}, 3, 150, {0, -300}).at({880, 740})},
                      .intro = Page::Intro::Cued,
                      .sounds = {{"s_qw", ambience(1900)}}});
}

// Button a1 tells 8 − 2 = 6, and a2 takes 4 from 9 nuts. Six squirrels stand still and the two
// runners make up the eight. Some names differ in case alone: Mc0 is a runner, mc0 the resting row
// of nuts.
Page exploration() {
    const auto runner = [](const std::string& name, double x) {
        const Node running =
            emoji("🐿️", 150)
                .keyed({{.frame = 1, .x = 0, .alpha = 1}, {.frame = 30, .x = 260, .alpha = 0}});
        // The pale crossed out squirrel shows on frame 30, the last of the clip, just as the
        // runner has faded to nothing. If the length changes, during() and the runner's last key
        // have to change with it.
        return onDemand(
                   clip({crossedOut(emoji("🐿️", 150)).faded(0.4).during(30, 30), running}).lasting(30))
            .named(name)
            .at({x, 600});
    };
    // One value feeds both the resting row and the leaving row. They also share size 150 and the
    // point (960, 800), so that the nuts which go lie over the nuts at rest.
    const Things nuts{9, "🌰"};
    // The tap areas take in whole rows. For a1, x runs from 320 to 1600, eight places of 160: the
    // still six are centred on 800, and the runners at 1360 and 1520 fill the last two. For a2,
    // 1440 is nine such places.
    return explorationPage(
        {.sentence = "Tap the squirrel or the nut. How many are left?",
         .children = {lively(lineOf({6, "🐿️"}, 150)).asClip().at({800, 600}), runner("Mc0", 1360),
                      runner("Mc1", 1520), lineOf(nuts, 150).asClip().named("mc0").at({960, 800}),
                      onDemand(leaving(nuts, 4, 150, {0, -480})).named("mc").at({960, 800}),
                      caption("8 − 2 = 6").named("b1").at({960, 440}),
                      clip({emoji("👉", 110)}).named("b2").at({170, 800})},
         .buttons = {picture("a1", "🐿️"), picture("a2", "🌰")},
         .alsoTapped = {{"a1", {320, 515, 1280, 170}}, {"a2", {240, 715, 1440, 170}}},
         .intro = Page::Intro::Cued});
}

Page stickers() {
    // No sticker gives more than two copies, so the nine are of several kinds.
    const Stickers board{.count = 29,
                         .own = "🐿️ 🌰 1 2 3 4 5 6 7 - = 8 9",
                         .landscape = Landscape::Forest,
                         .task = "put out 9 animals, then move some away."};
    // The same board goes to stickerBoard() and to layingStickers(), so the moves are worked out
    // for the board that is shown.
    Page page = stickerBoard(board);
    // Five animals and then four make the nine of the task, with the squirrel the only kind used
    // twice. The last row lays the sum 9 - 3 = 6.
    page.plays(Moves{tap("btnMenu")} +
               layingStickers(board, {"🐿️", "🐦", "🦊", "🦔", "🦉"}, {180, 300}, 160) +
               layingStickers(board, {"🦌", "🐻", "🐰", "🐿️"}, {180, 520}, 160) +
               layingStickers(board, {"9", "-", "3", "=", "6"}, {250, 790}));
    return page;
}

std::vector<Page> games() {
    // Nine to a row keeps the 8 or 9 things of a picture on one line, while block breaks them into
    // threes.
    const Arrangement line{.size = 84, .perRow = 9};
    const Arrangement block{.size = 72, .perRow = 3};
    const Arrangement small{.size = 72};
    // Sets a bond under the sums for the same two kinds. The whole is worked out from the parts,
    // so they can't disagree: 1 owl and 7 birds give blanks for 8, 1 and 7.
    const auto withBond = [](const Things& first, const Things& second) {
        return column({takingEachAway(first, second, 80),
                       bond(blank(first.count + second.count), blank(first.count), blank(second.count))},
                      24);
    };
    // These 18 cards are just what the three groups use up. The first group's 8, 6, 2, 8, 2, 6
    // takes two of each number, and a changed picture needs its cards changed too.
    Cards threeGroups{.numbers = {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6, 8, 8, 8, 8, 9, 9}, .room = doubleTray};
    // Names 18 areas, six to a prefix, one for each card. The prefixes differ in case alone, so
    // area0, Area0 and ARea0 are three areas.
    for (const char* prefix : {"area", "Area", "ARea"}) {
        for (const int index : upTo(0, 5)) threeGroups.areaNames.push_back(numbered(prefix, index));
    }
    // An item's first number names it and doesn't tell what it joins: hedgehog 0, with 9 - 1,
    // belongs to apple 9, which shows 8. Answers within a row are all different, so that each item
    // has one partner. In the page with bonds, areaOrder numbers the sums 0 to 17 and the bonds 18
    // to 26, and alsoRight lists its values in that numbering. Its lookAlikes write 8, 1, 7 twice
    // in the first column, where the right answer also has 8, 7, 1.
    return {
        cardPage(
            {.sentence = "Take away one kind, then the other. Use every card.",
             .figure = sheet({takingEachAway({2, "🍄"}, {6, "🌰"}, 72), takingEachAway({3, "🍁"}, {5, "🍀"}, 72),
                              takingEachAway({5, "🍎"}, {4, "🍐"}, 72)},
                             3),
             .cards = threeGroups,
             .alsoRight = {{8, 6, 2, 8, 2, 6, 8, 3, 5, 8, 5, 3, 9, 4, 5, 9, 5, 4}},
             .lookAlikes = {{8, 2, 6, 8, 2, 6, 8, 3, 5, 8, 5, 3, 9, 5, 4, 9, 4, 5}}}),
        linkPage(
            {.sentence = "How many nuts are left? Join each heap to its squirrel.",
             .rows = {{pictureItem(0, "8 - 2", "🌰", block), pictureItem(2, "9 - 5", "🥜", block),
                       pictureItem(4, "8 - 6", "🌰", block), pictureItem(6, "9 - 4", "🥜", block),
                       pictureItem(8, "8 - 5", "🌰", block)},
                      {sumItem(5, "2", "🐿️"), sumItem(9, "3", "🐿️"), sumItem(3, "4", "🐿️"),
                       sumItem(7, "5", "🐿️"), sumItem(1, "6", "🐿️")}}}),
        cardPage({.sentence = "The crossed out ones were picked. How many are left?",
                  .figure = sheet({takingAway({8, "🍄"}, 2, line), takingAway({8, "🍓"}, 3, line),
                                   takingAway({9, "🍎"}, 4, line), takingAway({9, "🌰"}, 6, line)},
                                  2, 12),
                  .cards = {.numbers = {2, 3, 3, 4, 5, 5, 6, 6, 8, 8, 9, 9}}}),
        cardPage(
            {.sentence = "Take away each kind. Then show the whole and its two parts.",
             .figure = sheet({withBond({1, "🦉"}, {7, "🐦"}), withBond({2, "🦊"}, {7, "🐻"}),
                              withBond({6, "🐿️"}, {3, "🦔"})},
                             3),
             .cards = {.numbers = upTo(1, 9),
                       .areaOrder = {0,  1,  2,  3,  4,  5,  18, 19, 20, 6,  7,  8,  9, 10,
                                     11, 21, 22, 23, 12, 13, 14, 15, 16, 17, 24, 25, 26}},
             .alsoRight = {{8, 7, 1, 8, 1, 7, 9, 2, 7, 9, 7, 2, 9, 3, 6, 9, 6, 3, 8, 7, 1, 9, 7, 2, 9, 3, 6}},
             .lookAlikes = {{8, 1, 7, 8, 1, 7, 9, 2, 7, 9, 7, 2, 9, 6,
                             3, 9, 3, 6, 8, 1, 7, 9, 2, 7, 9, 6, 3}}}),
        linkPage({.sentence = "Join every hedgehog to the apple that shows its answer.",
                  .rows = {{sumItem(0, "9 - 1", "🦔"), sumItem(2, "8 - 4", "🦔"),
                            sumItem(4, "9 - 7", "🦔"), sumItem(6, "8 - 1", "🦔"),
                            sumItem(8, "9 - 8", "🦔"), sumItem(10, "8 - 3", "🦔")},
                           {sumItem(5, "1", "🍎"), sumItem(1, "2", "🍎"), sumItem(3, "4", "🍎"),
                            sumItem(11, "5", "🍎"), sumItem(7, "7", "🍎"), sumItem(9, "8", "🍎")}}}),
        linkPage({.sentence = "Join each picture to the sum that tells its story, dot to dot.",
                  .rows = {{pictureItem(0, "9 - 3", "🍁", small), pictureItem(2, "8 - 7", "🍄", small),
                            pictureItem(4, "9 - 6", "🐌", small), pictureItem(6, "8 - 4", "🐦", small)},
                           {sumItem(5, "9 - 6", "🌲"), sumItem(7, "8 - 4", "🌲"), sumItem(1, "9 - 3", "🌲"),
                            sumItem(3, "8 - 7", "🌲")}}}),
    };
}

// Just two of the six sums come to 5: 9 - 4 and 8 - 3. The others give 6, 3, 4 and 7, so the
// sentence holds while none of them is made to leave 5.
std::vector<Page> practice() {
    return {twoSidesPage(
        "Join the squirrel to the two nuts that leave 5.",
        {countedItem(1, "8 - 2", "🌰"), countedItem(3, "9 - 4", "🌰"), countedItem(2, "9 - 6", "🌰"),
         countedItem(4, "8 - 4", "🌰"), countedItem(5, "8 - 3", "🌰"), countedItem(6, "9 - 2", "🌰")},
        {sumItem(1, "5", "🐿️")})};
}

}  // namespace

// The named members have to stay in the order in which Lesson declares them, or the initialiser
// won't compile.
Lesson lesson18() {
    return {.title = "Taking from 8 and 9",
            .emblem = "🐿️",
            .objectives = "take some away from eight and nine.",
            .theme = {Landscape::Forest, colour::orange},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
