/*
 * Builds the night lesson on counting to fifty in tens and putting numbers in order. The scene and
 * the exploration lay out stars in rows of ten beside a running total, and the games move on to
 * joining dots and sorting numbers. lesson24 calls the page functions and bundles what they
 * return, with no state shared between them.
 */
#include "lessons/Lessons.h"
#include "pages/Boxes.h"
#include "pages/DotToDot.h"
#include "pages/NumberTrails.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    std::vector<Figure> tens;
    // The caption is the total so far and not the size of the row: the third row has ten stars but
    // says 30.
    for (int ten = 10; ten <= 50; ten += 10)
        tens.emplace_back(
            row({lineOf({10, "⭐"}, 110), padded(caption(std::to_string(ten)), {200, 0})}, 30).asClip());
    return scenePage({.sentence = "Count the stars in tens. Ten, twenty, thirty, forty, fifty!",
                      .children = {appearing(column(tens, 20), 24).at(midScene)}});
}

Page exploration() {
    std::vector<Figure> tens;
    for (int ten = 10; ten <= 40; ten += 10) tens.emplace_back(caption(std::to_string(ten)));
    // Forty stars at ten to a row make four rows, one for each of the labels 10 to 40 built above.
    const Figure stars = group({40, "⭐"}, {.size = 124, .perRow = 10});
    // Patch and cloud share this paint, so the patch blends into the cloud. With different paints
    // its edges would show.
    const Paint dusk{.fill = 0x6773BF};
    // The plain patch covers the face of the cloud while the stars lie in front of it.
    const Node counted = onDemand(appearing(column(tens, 8), 20))
                             .with(box({900, 320}, dusk).at({-660, 0}))
                             .with(lively(stars).asClip().at({-760, 0}))
                             .cueing(2, spoken("Ten, twenty, thirty, forty."));
    Svg cloud({1760, 720});
    cloud.rect({-800, -280, 1620, 560}, dusk, 60);
    for (const Point puff : cells({-820, -340, 1640, 680}, 7, 2)) cloud.circle(puff, 180, dusk);
    // The fill is dereferenced here, so dusk must keep one. The three strokes below, two eyes and
    // a mouth, are placed evenly about x = 0.
    const Paint lashes = pen(lighter(*dusk.fill), 14);
    cloud.path("M-260 -40q70 70 140 0M120 -40q70 70 140 0M-70 110q70 60 140 0", lashes);
    return explorationPage({.sentence = "Stars hide behind the cloud. Find them, and count in tens.",
                            .children = {counted.named("mc").at({1620, 540}),
                                         clip({cloud.picture()}).named("hehua").at(midScene)},
                            .buttons = {picture("a1", "👀"), words("a2", "10")},
                            .alsoTapped = {{"a1", {140, 240, 1640, 600}}},
                            .intro = Page::Intro::Cued});
}

Page stickers() {
    return stickerBoard({.count = 18,
                         .own = "1 2 3 4 5 6 7 8 9 ⭐ 10 20 30 40 50",
                         .landscape = Landscape::Night,
                         .task = "make some big numbers."});
}

std::vector<Page> games() {
    // No number occurs twice within either ordering list, so there is just one way to sort it. A
    // repeated number would leave two places whose cards could be swapped.
    return {
        dotToDotPage("Tap the crayon first, then join the dots from 1 to 50.", dottedRocket()),
        orderingPage("Put the numbers on the glow worm, smallest first.", TrailLook::GlowWorm,
                     {3, 7, 12, 17, 6, 24, 25, 13, 15, 28, 33, 36, 39, 29, 32, 41, 47, 42, 43, 48}),
        dotToDotPage("Tap the crayon first, join the dots, then pick a paint.", dottedBat(),
                     {colour::purple, colour::blue}),
        orderingPage(
            "Put the numbers on the stars, from smallest to biggest.", TrailLook::Stars,
            {4, 7, 10, 15, 11, 13, 18, 30, 31, 34, 5, 19, 25, 28, 35, 38, 39, 47, 49, 23, 41, 43, 45}),
    };
}

std::vector<Page> practice() {
    // The answer is 42, although 39 and 17 end in larger digits: comparing the ones alone leads to
    // the wrong number.
    return {stampLargestPage("Drag the medal onto the biggest number.", {24, 39, 42, 17})};
}

}  // namespace

Lesson lesson24() {
    return {.title = "Numbers to 50",
            .emblem = "🌟",
            .objectives = "count to fifty, and put the numbers in order.",
            .theme = {Landscape::Night, colour::purple},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
