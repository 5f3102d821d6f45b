/*
 * Puts together the lesson on fitting shapes into a picture. Mosaics, which are lists of tiles
 * with a place each, feed the pages: the rocket assembles itself in the scene, the lorry is filled
 * tile by tile in the exploration, and the games and the practice hand theirs to page builders.
 * lesson01() gathers the finished pages.
 */
#include "lessons/Lessons.h"
#include "pages/Jigsaws.h"
#include "pages/Mosaics.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

// The scene, the exploration and the practice each build a picture of their own.
Mosaic rocket() {
    return {rectangleTile({200, 320}, colour::blue, {0, 0}),
            triangleTile({200, 160}, colour::red, {0, -240}),
            roundTile(100, colour::yellow, {0, -50}),
            Tile{{{60, -90}, {60, 90}, {-60, 90}}, colour::green, {-160, 70}},
            Tile{{{-60, -90}, {60, 90}, {-60, 90}}, colour::green, {160, 70}},
            Tile{{{-70, -50}, {70, -50}, {0, 70}}, colour::orange, {0, 210}}};
}

// The yellow window comes after the blue cab because it lies within it; the other way round the
// cab would cover it.
Mosaic lorry() {
    return {rectangleTile({440, 250}, colour::orange, {-120, -10}),
            rectangleTile({200, 190}, colour::blue, {220, 20}),
            rectangleTile({90, 80}, colour::yellow, {240, -15}),
            triangleTile({200, 70}, colour::red, {220, -110}),
            rectangleTile({60, 60}, colour::green, {350, 60}),
            roundTile(130, colour::purple, {-200, 180}),
            roundTile(130, colour::purple, {210, 180})};
}

Page scene() {
    return scenePage({.sentence = "Look! Every shape finds the place where it fits.",
                      .children = {assembling(rocket()).at(midScene)},
                      .intro = Page::Intro::Cued,
                      .board = true});
}

Page exploration() {
    // The outline and the flying shapes come from the same lorry() and are both put at midScene,
    // so each shape lands on its own outline.
    Scene scene{.sentence = "Tap each shape, and watch it find its place.",
                .children = {outlined(lorry()).at(midScene)},
                .intro = Page::Intro::Cued,
                .board = true};
    int number = 0;
    for (const Tile& tile : lorry()) {
        const Node shape = tile.filled().at({});
        // Scales the longer side to 84. The empty space is as tall as the shape is wide, so the
        // larger height of the two is the longer side: the orange tile, 440 by 250, is scaled by
        // about 84/440. Its height alone would leave the button far too wide. The number goes up
        // here and is used again below, so button a1 and clip b1 belong together.
        scene.buttons.push_back(shape.scaled(84 / largest({shape, space({0, shape.size.width})}).height)
                                    .named(numbered("a", ++number)));
        // The shape rises straight up, since x is given once, and fades in on the way. It starts
        // at y = 400, below the wheels, and reaches its place at frame 16, together with the
        // chime.
        const Node flying = shape.during(2, 16).keyed({{.frame = 2, .x = tile.place.x, .y = 400, .alpha = 0},
                                                       {.frame = 16, .y = tile.place.y, .alpha = 1}});
        scene.children.push_back(onDemand(clip({flying}).lasting(16).cueing(16, chimeSound()))
                                     .named(numbered("b", number))
                                     .at(midScene));
    }
    return explorationPage(scene);
}

Page stickers() {
    std::vector<Node> shapes;
    // The same house is built in practice(), so a change to houseMosaic() reaches both pages.
    for (const Tile& tile : houseMosaic()) shapes.push_back(tile.filled());
    return stickerBoard({.count = 8,
                         .landscape = Landscape::Room,
                         .drawn = shapes,
                         .task = "build with the shapes.",
                         .turning = true});
}

std::vector<Page> games() {
    // The order of the tiles matters to the page below, whose `turns` and two lists speak of tiles
    // by index. Each list holds every index once, so a tile added here must be added there too.
    const Mosaic car{
        roundTile(150, colour::purple, {-170, 205}), rectangleTile({170, 170}, colour::yellow, {-85, -125}),
        rectangleTile({170, 170}, colour::yellow, {85, -125}),
        rectangleTile({520, 170}, colour::red, {0, 45}), roundTile(150, colour::purple, {170, 205})};
    // Tile 4 is the funnel, the one that `turns` names for this page: two steps of 15 make 30.
    const Mosaic engine{roundTile(140, colour::purple, {-160, 240}),
                        rectangleTile({300, 170}, colour::green, {-120, 85}),
                        rectangleTile({240, 240}, colour::blue, {150, 50}),
                        triangleTile({300, 140}, colour::red, {150, -140}),
                        Tile{{{-65, -70}, {65, -70}, {35, 70}, {-35, 70}}, colour::orange, {-180, -70}},
                        roundTile(140, colour::purple, {150, 240})};
    // The boughs are 150 high and 150 apart, so they touch without overlapping. The lowest ends at
    // y = 115, where the first trunk square, 104 high about 167, begins.
    const auto bough = [](double y) { return triangleTile({330, 150}, colour::green, {0, y}); };
    const Mosaic fir{bough(-260), rectangleTile({104, 104}, colour::brown, {0, 167}),
                     rectangleTile({104, 104}, colour::brown, {0, 271}), bough(-110), bough(40)};
    return {
        jigsawPage({.sentence = "Build the car. The pink button turns a shape.",
                    .mosaic = car,
                    .step = 15,
                    .turns = {{1, 1}}},
                   {{4, 2, 1, 3, 0}}, {{1, 0, 2, 3, 4}}),
        twoWindowsPage("Fill each window with two shapes. The pink button turns one."),
        jigsawPage({.sentence = "Build the engine. The pink button turns a shape.",
                    .mosaic = engine,
                    .step = 15,
                    .turns = {{4, 2}}},
                   {{5, 1, 2, 3, 4, 0}}, {{0, 2, 1, 3, 4, 5}}),
        jigsawPage({.sentence = "Build the fir tree. The pink button turns a shape.",
                    .mosaic = fir,
                    .step = 45,
                    .turns = {{1, 1}, {3, 2}}},
                   {{4, 2, 1, 3, 0}}, {{1, 0, 2, 3, 4}}),
    };
}

std::vector<Page> practice() {
    return {buildingPage({.sentence = "Build a house for the cat. Put each shape where it fits.",
                          .mosaic = houseMosaic(),
                          .prefix = "a",
                          .first = 1,
                          .guest = emoji("🐱", 110)})};
}

}  // namespace

// The named fields must stay in the order in which Lesson declares them, or this won't compile.
Lesson lesson01() {
    return {.title = "Shapes that fit",
            .emblem = "🧩",
            .objectives = "find the place where each shape fits.",
            .theme = {Landscape::Room, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
