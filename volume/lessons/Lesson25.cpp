/*
 * Builds the lesson on reading a number as tens and ones, using bundles, cube towers, trays and
 * bead rows. The scene moves ten loose pencils to where a bundle will lie, and the exploration
 * swaps 23 loose pencils for two bundles and three. In the games, small local lambdas pair a
 * picture with the blank for its count, so that picture and answer come from one number. lesson25
 * collects the pages.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/NumberTrails.h"
#include "pages/Ringing.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"
#include "pages/Tens.h"

namespace volume {
namespace {

Page scene() {
    std::vector<Journey> journeys;
    // The area has no height, so the thirteen pencils start in one straight row.
    for (const Point start : cells({-700, -130, 1400, 0}, 13, 1)) {
        // Read before the push, the size is the number of pencils already placed, and so this
        // pencil's index from 0 to 12.
        const auto index = static_cast<double>(journeys.size());
        // The first ten end close together, from x = -343 to -343 + 18.5 * 9 = -176.5, which
        // centres them near -260, where the outcome puts the bundle. Pencils 10, 11 and 12 end
        // apart, at 40, 100 and 160. Moving the bundle means changing the -343 too.
        journeys.push_back(
            {pencil(22).scaled(1.3), start, {index < 10 ? -343 + 18.5 * index : 60 * index - 560, 180}});
    }
    const Node outcome = clip(
        {pencilBundle().asClip().scaled(1.35).at({-260, 180}), caption("10 + 3 = 13", 110).at({0, -130})});
    return scenePage({.sentence = "Ten pencils make one bundle. With three more, that is 13.",
                      .children = {gathering(journeys, clip(), outcome).at(midScene)},
                      .board = true});
}

Page exploration() {
    // Two bundles and three single pencils make 23, the number of loose pencils in the page's
    // first row. The two have to stay equal for the exchange to be true.
    const Figure bundled =
        row({pencilBundle(), pencilBundle(), pencil(22), pencil(22), pencil(22)}, 24).asClip().scaled(1.4);
    // Once tapped, the same pencils lie in bundles in place of the loose ones, which are covered.
    const Node counted = clip(
        {box({layout::work.width, layout::work.height}, {.fill = colour::white}).at(layout::work.centre()),
         penned(bundled).asClip().at({960, 340}), caption("20 + 3 = 23", 110).at({960, 710})});
    // In counted, the white box comes before the bundles and the sum, so that it hides the loose
    // pencils and the question mark but not the answer. alsoTapped lets a tap in the work area
    // stand for btn0.
    return explorationPage(
        {.sentence = "So many pencils! Tap the bundle to count them in tens.",
         .children =
             {lively(row(std::vector<Figure>(23, pencil(22).scaled(1.3)), 40)).asClip().at({960, 340}),
              swaying(caption("?", 130)).at({960, 710}), counted.named("mc")},
         .buttons = {pencilBundle().asClip().scaled(0.48).named("btn0")},
         .alsoTapped = {{"btn0", layout::work}},
         .board = true,
         .narrations = {{1, "Two bundles of ten, and three more. That makes twenty three."}}});
}

Page stickers() {
    return stickerBoard({.count = 28,
                         .own = "1 2 3 4 5 6 7 8 9 🔴 10 20 30 40 50 60 70 80 90 + =",
                         .landscape = Landscape::Room,
                         .task = "make numbers of tens and ones."});
}

std::vector<Page> games() {
    const auto pencils = [](int count) { return column({pencilBundles(count), blank(count)}, 24); };
    // The common height of 530 keeps the blanks level, though 30 treats fill three trays and 16
    // need only two.
    const auto treats = [](const Things& things) {
        return column({padded(traysOfTen(things, 74), {0, 530}), blank(things.count)}, 24);
    };
    const auto beads = [](int count) { return column({abacus(count, 5, 72), blank(count)}, 30); };
    // things.count is handed over as the right number, so it has to be among the numbers offered.
    // The others can be near misses, such as 32 for 23 with its digits swapped.
    const auto choice = [](const Things& things, const std::vector<int>& numbers) {
        return NumberChoice{padded(traysOfTen(things, 50, 2), {556, 0}), things.count, numbers};
    };
    // Every answer needs its card: 19, 16, 25 and 30 are all among the treat cards. The towers ask
    // for tens and ones separately, 29 as 2 and 9, and the look-alike turns each pair round to 9
    // and 2. Their cards start at 1, so a tower number with a zero in it could not be answered.
    return {
        cardPage({.sentence = "Each bundle has ten pencils. How many pencils in all?",
                  .figure = sheet({pencils(24), pencils(36), pencils(39)}, 3, 24),
                  .cards = {.numbers = upTo(20, 39), .room = doubleTray},
                  .lookAlikes = {{36, 24, 39}}}),
        cardPage({.sentence = "How many towers of ten? How many loose cubes?",
                  .figure = sheet(
                      {tensAndOnes(33), tensAndOnes(29), tensAndOnes(36), tensAndOnes(32), tensAndOnes(48)},
                      5, 14),
                  .cards = {.numbers = upTo(1, 10)},
                  .lookAlikes = {{3, 3, 9, 2, 6, 3, 2, 3, 8, 4}}}),
        cardPage({.sentence = "A full box holds ten. How many treats are there?",
                  .figure = sheet(
                      {treats({19, "🍪"}), treats({16, "🧁"}), treats({25, "🍩"}), treats({30, "🍓"})}, 4),
                  .cards = {.numbers = {19, 20, 25, 28, 15, 16, 29, 30}}}),
        ringTheNumberPage("Tap the crayon first. Count the toys, and ring the number.",
                          {choice({23, "🧸"}, {13, 32, 23, 33}), choice({31, "🏀"}, {13, 21, 31, 30}),
                           choice({27, "🚗"}, {17, 27, 26, 37}), choice({34, "🎁"}, {34, 43, 24, 35})}),
        cardPage({.sentence = "A full row has ten beads. How many beads in all?",
                  .figure = sheet({beads(35), beads(46)}, 2, 20),
                  .cards = {.numbers = {33, 34, 35, 36, 45, 46, 47, 48}}}),
        missingNumbersPage("Follow the road. Which house numbers are missing?", TrailLook::Houses,
                           upTo(16, 30), {24, 21, 17}),
    };
}

std::vector<Page> practice() {
    // The cards from 29 to 34 have to include 33, the count used for both the bundles and the
    // blank.
    return {cardPage(
        {.sentence = "Count the tens, then the ones. How many pencils in all?",
         .figure = row({penned(pencilBundles(33).asClip().scaled(1.6)), label("=", 100), blank(33)}, 50),
         .cards = {.numbers = upTo(29, 34)}})};
}

}  // namespace

Lesson lesson25() {
    return {.title = "Tens and ones",
            .emblem = "🧮",
            .objectives = "count in tens and ones.",
            .theme = {Landscape::Room, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
