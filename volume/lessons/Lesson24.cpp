#include "lessons/Lessons.h"
#include "pages/DotToDot.h"
#include "pages/NumberTrails.h"

namespace volume {
namespace {

Page scene() {
    // to come
    return {};
}

Page exploration() {
    // to come
    return {};
}

Page stickers() {
    // to come
    return {};
}

std::vector<Page> games() {
    return {
        dotToDotPage("Take the crayon, and join the dots from 1 to 50.", dottedRocket()),
        orderingPage("Put the numbers on the glow worm, smallest first.", TrailLook::GlowWorm,
                     {3, 7, 12, 17, 6, 24, 25, 13, 15, 28, 33, 36, 39, 29, 32, 41, 47, 42, 43, 48}),
        dotToDotPage("Take the crayon and join the dots. Then pick a paint.", dottedBat(),
                     {colour::purple, colour::blue}),
        orderingPage(
            "Put the numbers on the stars, from smallest to biggest.", TrailLook::Stars,
            {4, 7, 10, 15, 11, 13, 18, 30, 31, 34, 5, 19, 25, 28, 35, 38, 39, 47, 49, 23, 41, 43, 45}),
    };
}

std::vector<Page> practice() {
    // to come
    return {};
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
