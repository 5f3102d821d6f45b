/*
 * Builds the lesson on sums of 6 almost wholly from data: small functions each return a finished
 * Page or a list of them, and lesson12 gathers these into one Lesson. The functions share no state
 * and may run in any order. They sit in an unnamed namespace, so other lessons can reuse the names
 * scene, games and practice, and the linker sees lesson12 alone. The counts are typed in by hand,
 * so a changed sum must be changed in its sentence, its picture and its cards together.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/Dots.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"
#include "pages/Trails.h"

namespace volume {
namespace {

Page scene() {
    return jumpingSumScene("Tap the frog to make them jump. How many are there in all?", {4, "🐸"}, {2, "🐢"});
}

Page exploration() {
    // The sum is laid out from this one point: "2 + 4" stands at x 960 - 150 = 810 and "= 6" at
    // 960 + 200 = 1160, so moving the point keeps them on one line. The question mark stands on
    // the point itself.
    const Point sum{960, 380};
    return explorationPage(
        {.sentence = "Tap plus to count the groups, and equals to join them.",
         .children =
             {bobbing(lineOf({2, "🦆"}, 170).asClip()).named("b1").at({500, 760}),
              bobbing(lineOf({4, "🐸"}, 170).asClip(), 14, 36).named("b2").at({1250, 760}),
              caption("?", 120).named("c1").at(sum),
              caption("2 + 4", 120).named("mc1").at(sum - Point{150, 0}),
              clip({caption("= 6", 120).at(sum + Point{200, 0}),
                    bobbing(row({lineOf({2, "🦆"}, 170), lineOf({4, "🐸"}, 170)}).asClip()).at({960, 760})})
                  .named("mc2")},
         .buttons = {words("a1", "+"), words("a2", "=")},
         .sounds = {{"s_qw", ambience(240)}}});
}

Page stickers() {
    // The list holds 19 stickers, the same as count, so the two must be kept in step.
    return stickerBoard({.count = 19,
                         .own = "🐸 🦆 🐟 🐢 🪷 🦋 🌳 ☀️ + = 1 2 3 4 5 0 🌈 🛶 6",
                         .landscape = Landscape::Pond,
                         .task = "tell a story that makes 6."});
}

std::vector<Page> games() {
    const Arrangement wide{.size = 130};
    // The 6 in the answer box is fixed text, so left and right must add up to 6. For 1 and 5 the
    // line reads "1 + 5 = [6]", where the brackets mark the number the child has to lay.
    const auto domino = [](int left, int right) {
        return column({row({pips(left, colour::green, 170), pips(right, colour::orange, 170)}, 0),
                       numberSentence(std::to_string(left) + numbered(" + ", right) + " = [6]")});
    };
    // On the lily pads, each of the two lists holds one sum of 6: 4 + 2 in the first and 3 + 3 in
    // the second. The others make 4, 5 and 4, so one pad from each list gives the way across.
    return {
        rowsOfSixPage({.sentence = "Colour each group like its paint drop, then add them up.",
                       .clue = RowsOfSix::Clue::Drops,
                       .leading = {2, 3, 4, 5},
                       .cards = {.numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, .prefix = "nbtn"}}),
        answersAloneFail(cardPage({.sentence = "Count each group, then how many in all.",
                                   .figure = sheet({addingInLine({2, "🐸"}, {4, "🐢"}, wide),
                                                    addingInLine({3, "🦆"}, {3, "🐥"}, wide),
                                                    addingInLine({1, "🦩"}, {5, "🐟"}, wide)},
                                                   1),
                                   .cards = {.numbers = upTo(1, 8)}})),
        lilyPadsPage("Tap the crayon. Hop right, frog to fly, on pads that make 6.", 6,
                     {"2 + 2", "4 + 2", "1 + 4"}, {"3 + 3", "3 + 1"}),
        cardPage(
            {.sentence = "How many spots has each domino?",
             .figure = sheet(
                 {domino(1, 5), domino(4, 2), domino(3, 3), domino(6, 0), domino(2, 4), domino(5, 1)}, 3),
             .cards = {.numbers = upTo(1, 6)}}),
    };
}

std::vector<Page> practice() {
    return {cardPage({.sentence = "How many frogs and turtles are there in all?",
                      .figure = picturedSums({"1 + 5 = [6]", "4 + 2 = [6]", "3 + 3 = [6]"}, "🐸", "🐢",
                                             {.size = 160, .perRow = 3}),
                      .cards = {.numbers = upTo(1, 6)}})};
}

}  // namespace

Lesson lesson12() {
    return {.title = "Adding to 6",
            .emblem = "🐸",
            .objectives = "add two numbers to make six.",
            .theme = {Landscape::Pond, colour::green},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
