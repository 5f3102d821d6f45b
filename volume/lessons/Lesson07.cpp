/*
 * Builds a lesson on parting five things into two groups. The parts run through 1 + 4, 2 + 3, 3 +
 * 2 and 4 + 1, and one pool page adds 5 + 0. Most pictures are given only the first part, or both
 * parts, so the cards listed beside them have to supply the numbers that follow from it. The
 * functions hold no state in common, and lesson07() puts their pages together.
 */
#include "lessons/Lessons.h"
#include "pages/Matching.h"
#include "pages/NumberCards.h"
#include "pages/PartsOfFive.h"
#include "pages/Scenes.h"
#include "pages/Sharing.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// The list has four entries, as in exploration(), even though the crab is the same in each.
Page scene() {
    return slideApartPage("Tap a button, and watch five crabs part into two groups.",
                          {"🦀", "🦀", "🦀", "🦀"}, false, true);
}

Page exploration() {
    return slideApartPage("Tap the numbers to find four ways of making 5.", {"🍉", "🐢", "⛵", "🐬"}, true);
}

Page stickers() {
    return stickerBoard(
        {.count = 8, .landscape = Landscape::Beach, .task = "make two groups that are 5 in all."});
}

// The pool given 5 leaves 0 for the other, which is why that page has a 0 card. In the second page
// areaOrder names each of the nine boxes once, and only the middle picture's three are out of
// turn, as 5, 3, 4. On the towels the parts use up two each of 1 to 4, and the two 5 cards match
// no part.
std::vector<Page> games() {
    const Arrangement tall{.size = 108, .perRow = 2};
    return {
        freeCardPage(
            {.sentence = "Five fish swim in two pools. Lay a card for each pool.",
             .figure = sheet(
                 {fiveInPools(1, "🐠"), fiveInPools(2, "🐠"), fiveInPools(3, "🐠"), fiveInPools(5, "🐠")}, 4),
             .cards = {.numbers = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4}}}),
        cardPage(
            {.sentence = "Count each part. How many are there in all?",
             .figure = sheet({parting({4, "🦀"}, {1, "🐙"}, tall), parting({1, "🐳"}, {4, "🐬"}, tall),
                              parting({3, "⛵"}, {2, "🚤"}, tall)},
                             3),
             .cards = {.numbers = {1, 2, 5, 4, 5, 1, 2, 3, 4, 5}, .areaOrder = {0, 1, 2, 5, 3, 4, 6, 7, 8}},
             .lookAlikes = {{5, 1, 4, 1, 4, 5, 5, 3, 2}}}),
        starfishPage("Use both crayons. Colour each five in a new way."),
        pairingTilesPage("Put the tiles in pairs that make 5 crabs.", {1, 4, 2, 3}, 5, "🦀", "mc"),
        cardPage(
            {.sentence = "Every towel has 5 things on it. Count each kind.",
             .figure = sheet(
                 {fiveOnTowel(1, "🍉", "🍦", colour::pink), fiveOnTowel(2, "🕶️", "👒", colour::teal),
                  fiveOnTowel(4, "🥥", "🍍", colour::orange), fiveOnTowel(3, "🐚", "🪣", colour::purple)},
                 2),
             .cards = {.numbers = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}}}),
        redFishPage("Tap the crayon first. Colour some of each five, and count.",
                    {.numbers = {1, 1, 2, 2, 3, 3, 4, 4}, .prefix = "mc"}),
    };
}

std::vector<Page> practice() {
    // The names run a1, b1, a2, b2 and so on up to b4, in step with the numbers 1, 1, 2, 2 up to
    // 4, 4 below. Both lists have eight entries, two for each of the four ways, and must be kept
    // the same length and order.
    std::vector<std::string> cards;
    for (const int number : upTo(1, 4))
        cards.insert(cards.end(), {numbered("a", number), numbered("b", number)});
    Page page = sharingPage("Put 5 crabs on two plates in four ways. Lay the numbers.", "🦀",
                            namesFrom("c", 1, 5), {1, 1, 2, 2, 3, 3, 4, 4}, cards);
    // Set on the finished page, since the call to sharingPage() passes no intro.
    page.intro = Page::Intro::Cued;
    return {page};
}

}  // namespace

Lesson lesson07() {
    return {.title = "Making 5",
            .emblem = "🖐️",
            .objectives = "part five things into two groups.",
            .theme = {Landscape::Beach, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
