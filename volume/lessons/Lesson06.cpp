/*
 * Builds a lesson on odd and even numbers, where the test is whether a group splits into pairs
 * with none left over. Most of the work is in the page builders that are called here;
 * exploration() alone takes a finished picture apart and changes when its parts show. The
 * functions share no state, and lesson06() collects what they return. Whether a group is odd is
 * nowhere written down beside it, so a changed count can alter what its page asks for.
 */
#include "lessons/Lessons.h"
#include "pages/Boxes.h"
#include "pages/OddAndEven.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "The boots go in pairs. One is left over, so 7 is odd.",
                      .children = {pairingUp({7, "👢"}).at(midScene)}});
}

// Two stories live in one clip: the even one has frame 1 to itself, and the odd one plays from
// frame 2 to its end. Both the outer clip and the one inside it are named mc.
Page exploration() {
    // The even story is a clip on the first frame of the odd one.
    Node both = onDemand(pairingUp({5, "👟"}));
    // Parts without a presence of their own would show on frame 1 as well, over the even story, so
    // they are held back to frame 2. A part that has one keeps it. The loop variable is a
    // reference, so the change lands in the clip itself.
    for (Node& part : both.children) {
        if (!part.presence) part = part.during(2, both.frames);
    }
    // The digit ties each button to its sound: a1 is 6 and s_s1 calls six even, while a2 is 5 and
    // s_s2 calls five odd.
    return explorationPage(
        {.sentence = "Tap a number. Does every shoe find a partner?",
         .children =
             {both.with(onDemand(pairingUp({6, "👟"})).named("mc").during(1, 1)).named("mc").at(midScene)},
         .buttons = {words("a1", "6"), words("a2", "5")},
         .intro = Page::Intro::Cued,
         .board = true,
         .sounds = {{"s_s1", spoken("Every shoe has a partner. Six is even.")},
                    {"s_s2", spoken("One shoe is left over. Five is odd.")}}});
}

Page stickers() {
    return stickerBoard({.count = 12,
                         .own = "👟 1 2 3 4 5 6 7 8 9 10 👢",
                         .landscape = Landscape::Snow,
                         .task = "lay the shoes in pairs."});
}

// Only 3, 5 and 7 are odd among the 25 igloo blocks. The group of 11 makes five pairs and leaves
// one, so its answer is odd. On the partners page 4 and 6 are to be ticked, and 3, 5 and 7 need a
// partner.
std::vector<Page> games() {
    return {
        iglooPage("Colour the even blocks blue, and the odd blocks yellow.",
                  {2, 4, 2, 6, 3, 8, 4, 4, 8, 5, 2, 6, 2, 6, 10, 4, 8, 6, 7, 4, 8, 2, 10, 6, 4}),
        countingInTwosPage("Two more each time! Count the boots and the trees.", "🥾", "🌲"),
        ringAndColourPage("Tap the red crayon and each pair once. Even blue, odd yellow.",
                          {{2, "⛸️"}, {5, "👢"}, {1, "👟"}, {4, "🥾"}}),
        ringAndDecidePage("Tap the crayon, then each pair once. Star on odd or even?", {11, "🐧"}),
        colourTheOddPage("Count each group. If one is left over, colour its star.",
                         {{6, "⛄"}, {5, "🌲"}, {8, "🐧"}, {3, "🦌"}, {2, "🛷"}, {1, "🦉"}}),
        partnersPage("Tick the even numbers. Then give each odd group a partner.",
                     {{4, "🐧"}, {3, "🦉"}, {5, "⛸️"}, {6, "⛄"}, {7, "🥾"}}),
        iceFloesPage("Tap the crayons, then each block of ice in turn, to the fish.", "🐧", "🦭"),
    };
}

std::vector<Page> practice() {
    return {oddAndEvenShelvesPage("Is one dot left over? Then it is odd. Fill both shelves.")};
}

}  // namespace

Lesson lesson06() {
    return {.title = "Odd and even",
            .emblem = "🧦",
            .objectives = "make pairs, and tell odd numbers from even numbers.",
            .theme = {Landscape::Snow, colour::pink},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
