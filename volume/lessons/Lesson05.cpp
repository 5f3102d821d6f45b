/*
 * Builds a lesson on counting to ten out of plain data. Small functions that share no state return
 * pages by value, and lesson05() gathers them into one Lesson. They sit in an unnamed namespace,
 * so the other lessons can have their own scene() and games() without a clash at link time. Names
 * tie a page together: the string that a drag or a tap uses has to be the one its picture was
 * given, as with btnA0 in practice(). The cards are typed by hand next to the groups they count,
 * so change the two together.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/NumberCards.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Stories.h"
#include "pages/Sums.h"

namespace volume {
namespace {

// Picture and button names count from 0 but narrations from 1: the ladybirds are mc0 and btnT0,
// and their words are narration 1.
Page scene() {
    return explorationPage(
        {.sentence = "Tap the ladybird or the flower, and count along.",
         .children = {onDemand(counting({5, "🐞"})).named("mc0").at({960, 380}),
                      onDemand(counting({10, "🌻"})).named("mc1").at({960, 720})},
         .buttons = {picture("btnT0", "🐞"), picture("btnT1", "🌻")},
         .narrations = {{1, "One, two, three, four, five ladybirds."},
                        {2, "One, two, three, four, five, six, seven, eight, nine, ten flowers."}}});
}

Page exploration() {
    std::vector<Figure> bare;
    std::vector<Figure> counted;
    // One pass fills both pictures, so the ladybird at a given place in the first grid is the one
    // at that place in the second.
    for (const int number : upTo(1, 10)) {
        const Node ladybird = emoji("🐞", 190);
        // The empty 102 stands where the other picture has its number, to keep the ladybird from
        // jumping when the pages flip. The last argument runs from 39 to 66, so no two ladybirds
        // sway alike.
        bare.push_back(column({space({0, 102}), swaying(ladybird, 6, 36 + 3 * number)}));
        counted.push_back(column({caption(std::to_string(number), 70), bobbing(ladybird)}));
    }
    // Both grids need the same five columns and gaps, or the ladybirds would shift as the flipbook
    // turns from bare to counted. The whole work area answers for btnT0 too.
    return explorationPage(
        {.sentence = "How many ladybirds are there? Tap the numbers to count.",
         .children = {flipbook({grid(bare, 5, {100, 30}).asClip(), grid(counted, 5, {100, 30}).asClip()})
                          .named("mc")
                          .at(midScene)},
         .buttons = {words("btnT0", "123")},
         .alsoTapped = {{"btnT0", layout::work}},
         .board = true,
         .narrations = {{1, "One, two, three, four, five, six, seven, eight, nine, ten ladybirds."}}});
}

// The 17 equals the entries in the string, seven pictures and ten numbers, which are set apart by
// spaces.
Page stickers() {
    return stickerBoard({.count = 17,
                         .own = "🌳 🏡 ☀️ 🐞 🦋 🌈 🐰 1 2 3 4 5 6 7 8 9 10",
                         .landscape = Landscape::Meadow,
                         .copyScale = 1.5,
                         .task = "count the stickers that you lay."});
}

// The first page has one card for each group, so 6 comes twice. The third needs 8 three times, 5
// twice and 4 once, and its eleven cards leave five over, as its sentence says.
std::vector<Page> games() {
    const Arrangement block{.size = 92, .perRow = 4};
    return {
        countingPage("Count each group, and drag its number into the box.",
                     {{3, "🐌"}, {4, "🦋"}, {8, "🐞"}, {6, "🐝"}, {5, "🐛"}, {6, "🐜"}}, block,
                     {.numbers = {3, 4, 5, 6, 6, 8}}),
        countingPage("Put a bee on each flower you count. Put each count in its box.",
                     {{6, "🌷"}, {3, "🌻"}, {4, "🌹"}, {2, "🌼"}, {6, "🌸"}, {3, "🌺"}}, block,
                     {.numbers = {1, 2, 3, 4, 5, 6, 7, 3, 9, 6}}, {"🐝", "🐞"}),
        countingPage("Count the fruit. Some cards are left over.",
                     {{8, "🍓"}, {5, "🍎"}, {8, "🍊"}, {4, "🍐"}, {8, "🍋"}, {5, "🍉"}}, block,
                     {.numbers = {1, 4, 5, 5, 6, 8, 8, 8, 8, 10, 5}}),
        countingPage("Put a ladybird on each flower. Put each count in its box.",
                     {{4, "🌻"}, {3, "🌷"}, {2, "🌼"}}, {.size = 190, .perRow = 2}, {.numbers = upTo(1, 10)},
                     {"🐞"}),
    };
}

std::vector<Page> practice() {
    const auto source = [](const std::string& name, const std::string& glyph) {
        return penned(clip({emoji(glyph, 100)}).ofClass(name).named(name), colour::orange);
    };
    // Padding to 1130 gives both rows one width, though six eaters take 6 × 160 + 5 × 30 = 1110
    // and five take only 920. The box at the end takes its answer from the eaters, so it follows a
    // change in their count.
    const auto line = [&](const Things& eaters, const Figure& food) {
        return row({food, padded(column({lineOf(eaters, 160, 30), space({0, 100})}), {1130, 0}),
                    blank(eaters.count)},
                   50);
    };
    // The rows hold 6 and then 5, so the look-alike is the same two cards the other way round.
    Page page = cardPage(
        {.sentence = "Give each one something to eat. How many are in each row?",
         .figure = sheet({line({6, "🐛"}, source("btnA1", "🌿")), line({5, "🐰"}, source("btnA0", "🥕"))}, 1),
         .cards = {.numbers = upTo(5, 9)},
         .lookAlikes = {{5, 6}}});
    // Adds to the moves that cardPage() has already put in the first trial, so there must be one.
    // The steps of 190 are an eater of 160 and its gap of 30, which puts the drops at x 592, 782,
    // 972, 1162 and 1352, one for each rabbit. All five start from the one source.
    for (int k = 0; k < 5; ++k)
        page.trials.front().moves.push_back(drag("btnA0", Point{592.0 + 190 * k, 800}));
    return {page};
}

}  // namespace

Lesson lesson05() {
    // Designated initialisers must keep the order in which the fields are declared, here and in
    // the pages above.
    return {.title = "Counting to 10",
            .emblem = "🐞",
            .objectives = "count up to ten things, and find their number.",
            .theme = {Landscape::Meadow, colour::red},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
