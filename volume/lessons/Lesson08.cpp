/*
 * Builds a lesson on adding up to 4, told as animals that join others. A group is a count with a
 * glyph, and joining() and adding() turn two of them into a story or a sum. In exploration() the
 * pieces of each story are tied by number, so a1 goes with b1, and a new story needs its name in
 * several places. The functions share no state, and lesson08() calls them to fill the Lesson.
 */
#include "lessons/Lessons.h"
#include "pages/Counters.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Three ducks are swimming. One more comes. Now there are 4.",
                      .children = {joining({3, "🦆"}, {1, "🦆"}, 200, {0, -300}).at({960, 780})}});
}

Page exploration() {
    // This local hides the function scene() for the rest of the body. The names in outlivesRestart
    // are those that the loop gives its stories, so a fourth story would need b4 here too.
    Scene scene{.sentence = "Tap an animal, and watch its friends come.",
                .intro = Page::Intro::Cued,
                .board = true,
                .outlivesRestart = {"b1", "b2", "b3"}};
    // Each entry is the group already there and how many come to it; the newcomers take the same
    // glyph.
    const std::vector<std::pair<Things, int>> stories{{{1, "🐸"}, 1}, {{2, "🐢"}, 1}, {{2, "🦆"}, 2}};
    int number = 0;
    // There must be no more cells than stories, because the index below is not checked.
    for (const Point middle : cells(layout::work, 1, 3)) {
        // The index is read before it goes up, so the first story is entry 0, yet its names below
        // end in 1.
        const auto& [here, coming] = stories[number++];
        // Longer rows are centred further right: two animals give x 440, three give 530 and four
        // give 620. The offset 1480 − x then comes to the same place on the page, x 1480, in all
        // three stories.
        const double x = 260 + 90.0 * (here.count + coming);
        const Node story = joining(here, {coming, here.glyph}, 170, {1480 - x, 0});
        // The player hides the other stories, so those who were there first stay behind in a picture of their
        // own.
        const Node stayers = clip({story.children.begin(), story.children.begin() + here.count});
        // Children that are added later lie on top, so the blue band goes in first, then the
        // stayers, then the story.
        scene.children.push_back(box({1700, 216}, {.fill = lighter(colour::blue, 0.82)}, 108).at(middle));
        scene.children.push_back(stayers.at({x, middle.y}));
        scene.children.push_back(onDemand(story).named(numbered("b", number)).at({x, middle.y}));
        scene.buttons.push_back(picture(numbered("a", number), here.glyph));
        // The same rectangle as the band, given by its left and top: 110 + 850 is the middle, 960,
        // and 108 is half of 216. Resize the two together.
        scene.alsoTapped[numbered("a", number)] = {110, middle.y - 108, 1700, 216};
    }
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard({.count = 12,
                         .own = "1 2 3 4 + =",
                         .landscape = Landscape::Pond,
                         .task = "tell a story about adding."});
}

// The second and third pages have just the cards that their sums use; in the third that is 1 and 2
// four times, and 3 and 4 twice. In the feeding page square brackets mark the numbers to fill in,
// so the last pond, 2 + 0 = 2, has none.
std::vector<Page> games() {
    const Arrangement large{.size = 142};
    const Arrangement wide{.size = 170};
    const Arrangement small{.size = 136};
    return {
        cardPage(
            {.sentence = "Count each group, then add them up.",
             .figure = sheetOfThree(adding({3, "🦆"}, {1, "🦢"}, large),
                                    adding({1, "🐢"}, {2, "🐸"}, large), adding({2, "🐟"}, {1, "🐠"}, large)),
             .cards = {.numbers = {1, 1, 1, 2, 2, 3, 4, 3, 3, 5}}}),
        answersAloneFail(cardPage({.sentence = "Count each group, then how many in all.",
                                   .figure = sheet({addingInLine({2, "🐸"}, {2, "🐸"}, wide),
                                                    addingInLine({1, "🦢"}, {2, "🦢"}, wide),
                                                    addingInLine({3, "🐢"}, {1, "🐢"}, wide)},
                                                   1, 12),
                                   .cards = {.numbers = {1, 1, 2, 2, 2, 3, 3, 4, 4}},
                                   .lookAlikes = {{2, 2, 4, 2, 1, 3, 3, 1, 4}}})),
        cardPage({.sentence = "Tell each little story as a sum. Use every card.",
                  .figure = sheet({adding({1, "🐸"}, {1, "🪰"}, small), adding({1, "🦆"}, {3, "🐥"}, small),
                                   adding({2, "🌼"}, {1, "🦋"}, small), adding({2, "🐌"}, {2, "🍄"}, small)},
                                  2),
                  .cards = {.numbers = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4}}}),
        feedingPage("Give each pond as many worms as animals. Finish the sums.",
                    {{{1, "🦆"}, {1, "🐥"}, "1 + 1 = [2]"},
                     {{3, "🐟"}, {1, "🐠"}, "3 + 1 = [4]"},
                     {{1, "🐸"}, {1, "🐢"}, "1 + 1 = [2]"},
                     {{2, "🦢"}, {}, "2 + 0 = 2"}},
                    "🪱", 13, {.numbers = {1, 1, 4, 1, 2, 4, 2, 2, 3, 3}}),
    };
}

// The sums come to 4, 4, 3, 2, 4 and 3, so the ducks 2, 3, 3, 4, 4, 4 have one pond each.
std::vector<Page> practice() {
    return {divingPage("Drag each duck to a pond whose sum makes its number.",
                       {"1 + 3", "2 + 2", "1 + 2", "1 + 1", "3 + 1", "2 + 1"}, {2, 3, 3, 4, 4, 4})};
}

}  // namespace

Lesson lesson08() {
    return {.title = "Adding up to 4",
            .emblem = "🦆",
            .objectives = "put two groups together, to make up to four.",
            .theme = {Landscape::Pond, colour::yellow},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
