/*
 * Builds a lesson on taking away from 5, with birds that fly off and pictures that are crossed
 * out. Most pages pass a group and the number to remove, and what is left follows from the two.
 * The clip in exploration() is the exception: it is laid out frame by frame, and its captions,
 * flights, label and stops depend on each other's timing. Both scene() and practice() change what
 * a builder returned before they pass it on. No state is shared, and lesson10() collects the
 * pages.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Colouring.h"
#include "pages/FlyingAway.h"
#include "pages/Links.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Stories.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    const Node story = onDemand(leaving({5, "🐦"}, 2, 200, {0, 220})).labelled(2, "f1");
    // Two pages, the owl and the speech bubble, each a tap target, so the guide can be tapped
    // whichever one is showing.
    const Node guide = flipbook({tapTarget(picture("", "🦉")), tapTarget(picture("", "💬"))});
    // The name yindao joins the guide, the list of what outlives a restart and the move below. The
    // pointing hand beside it is untouchable, so that it takes no taps itself.
    Page page = explorationPage(
        {.sentence = "Tap the owl to hear a story.",
         .children =
             {line({380, 590}, {1540, 590}, pen(colour::brown, 26)), story.named("mc").at({960, 490}),
              guide.named("yindao").at(layout::tray.centre()),
              wandering(emoji("👉", 90), 20, 30).untouchable().at(layout::tray.centre() - Point{144, 0})},
         .intro = Page::Intro::None,
         .sounds = {{"s_qj1", spoken("Five birds sit on a branch. Two fly away. How many are left?")}},
         .outlivesRestart = {"yindao"}});
    // Replaces the moves that explorationPage() gave the first trial, where other lessons add to
    // theirs.
    page.trials.front().moves = {tap("yindao")};
    return page;
}

Page exploration() {
    // The player stops this clip on frames 258 and 302.
    Node birds = clip().ofClass("元件7_1").lasting(302).labelled(260, "f2");
    // Goes up in the middle of the loop: the frame is worked out from the birds gone before, and
    // the caption from the count with this one.
    int gone = 0;
    for (const Node& perched : lineOf({5, "🐦"}, 200).parts) {
        // Turning the sign of x reverses the row, so the first bird of lineOf() perches at the
        // opposite end.
        const Point perch{-perched.transform.x, 0};
        // The birds leave on frames 46, 88, 130, 172 and 214.
        const int flies = 46 + 42 * gone++;
        const Point sky = perch + Point{260, -260};
        // Each bird fades out over 16 frames, stays hidden at its place in the sky, and comes back
        // with the others from 262 to 295, just after the label f2 on 260. A caption lasts 42
        // frames, such as 46 to 87, and so ends right before the next one. The fifth, 5 − 5 = 0,
        // has no successor and holds until the stop on 258.
        birds = birds
                    .with(perched.mirrored().keyed({{.frame = flies, .x = perch.x, .y = 0, .alpha = 1},
                                                    {.frame = flies + 16, .x = sky.x, .y = sky.y, .alpha = 0},
                                                    {.frame = 262, .x = sky.x, .y = sky.y, .alpha = 0},
                                                    {.frame = 295, .x = perch.x, .y = 0, .alpha = 1}}))
                    .with(caption(numbered("5 − ", gone) + numbered(" = ", 5 - gone), 100)
                              .at({0, 230})
                              .during(flies, gone == 5 ? 258 : flies + 41))
                    .cueing(flies, boingSound());
    }
    // The sums inside the clip sit at 490 + 230 = 720, the very spot of c1 and c2, so only one of
    // these captions can be read at a time.
    return explorationPage(
        {.sentence = "Tap the wind to send the birds off, the nest to call them.",
         .children = {line({430, 590}, {430, 850}, pen(darker(colour::brown), 30)),
                      line({1490, 590}, {1490, 850}, pen(darker(colour::brown), 30)),
                      line({380, 590}, {1540, 590}, pen(colour::brown, 26)), birds.named("b1").at({960, 490}),
                      caption("5 birds", 100).named("c1").at({960, 720}),
                      caption("All 5 are back", 100).named("c2").at({960, 720})},
         .buttons = {picture("a1", "💨"), picture("a2", "🪺")},
         .intro = Page::Intro::Cued});
}

Page stickers() {
    return stickerBoard({.count = 9,
                         .own = "- = 🐦 🍄 1 2 3 4 5",
                         .landscape = Landscape::Forest,
                         .task = "tell a story about taking away."});
}

// Five apples with five crossed out leave 0, so that page has a 0 card. The look-alike swaps one
// pair only: the hedgehogs are 4, 3, 1 and it has 4, 1, 3. On the linking page the sums stand in
// another order than the pictures, so item 0 belongs with item 6. In the colouring page four
// answers are 2 and four are 1.
std::vector<Page> games() {
    const Arrangement medium{.size = 140};
    const Arrangement small{.size = 100, .perRow = 3};
    return {
        flyingAwayPage("Tap the bell. How many birds stay on the branch?", {5, "🐦"}, 2),
        answersAloneFail(cardPage(
            {.sentence = "Count all the animals, the crossed out ones, and those left.",
             .figure = sheet({takingAway({4, "🦊"}, 2, medium), takingAway({4, "🦔"}, 3, medium),
                              takingAway({5, "🐿️"}, 4, medium), takingAway({3, "🦌"}, 1, medium)},
                             2),
             .cards = {.numbers = upTo(1, 9)},
             .lookAlikes = {{4, 2, 2, 4, 1, 3, 5, 4, 1, 3, 1, 2}}})),
        answersAloneFail(cardPage({.sentence = "Count all the birds, the crossed out ones, and those left.",
                                   .figure = sheet({takingAway({5, "🦉"}, 2, {.size = 170}),
                                                    takingAway({5, "🦜"}, 1, {.size = 170})},
                                                   1, 12),
                                   .cards = {.numbers = upTo(1, 6)}})),
        answersAloneFail(
            cardPage({.sentence = "Count all the food, the crossed out food, and what is left.",
                      .figure = sheet({takingAway({5, "🍐"}, 4, medium), takingAway({5, "🌰"}, 3, medium),
                                       takingAway({5, "🍓"}, 2, medium), takingAway({5, "🍎"}, 5, medium)},
                                      2),
                      .cards = {.numbers = {1, 2, 3, 4, 5, 0}}})),
        linkPage({.sentence = "Join each picture to the sum that tells its story, dot to dot.",
                  .rows = {{pictureItem(0, "5 - 1", "🐦", small), pictureItem(1, "5 - 4", "🦋", small),
                            pictureItem(2, "5 - 2", "🐞", small), pictureItem(3, "5 - 3", "🐌", small)},
                           {sumItem(4, "5 - 3", "🍂"), sumItem(5, "5 - 4", "🍂"), sumItem(6, "5 - 1", "🍂"),
                            sumItem(7, "5 - 2", "🍂")}}}),
        colourByAnswerPage("If the answer is 2, colour it red. If it is 1, colour it blue.",
                           {"5 - 3", "3 - 1", "5 - 4", "2 - 1", "4 - 3", "4 - 2", "3 - 2", "2 - 0"}, 2, 1),
    };
}

std::vector<Page> practice() {
    // Taking off the last child relies on leaving() adding the sum after the birds. It is done
    // before onDemand() is given the story.
    Node story = leaving({5, "🦉"}, 2, 190);
    story.children.pop_back();  // The sum is the child's to lay.
    const Node owls = onDemand(story).labelled(2, "h1").named("mc1");
    // The boxes repeat the story's numbers by hand, 5 − 2 = 3, so a change to the owls has to be
    // made here as well. Of the five cards, 7 and 4 are left over.
    const Figure sum = row({blank(5), label("−"), blank(2), label("="), blank(3)}, 40);
    return {looseCardsPage("Watch the owls. How many sat, flew away, and are left?",
                           column({space({0, 60}), owls, sum}, 80), {7, 2, 3, 4, 5})};
}

}  // namespace

Lesson lesson10() {
    return {.title = "Taking from 5",
            .emblem = "🐦",
            .objectives = "take some away from five, and see how many are left.",
            .theme = {Landscape::Forest, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
