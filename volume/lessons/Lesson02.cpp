/*
 * Puts together the lesson on making pictures from shapes. Ready mosaics of a boat and a fish
 * serve the scene, the exploration and the stickers, while the games and the practice mostly
 * define their own. Small functions with a `side` of -1 or 1 make mirrored pairs of tiles. The
 * games and the practice give each mosaic to buildingPage() with a step and a list of turns that
 * refers to tiles by index.
 */
#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Jigsaws.h"
#include "pages/Mosaics.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Look! Five shapes come together to make a boat.",
                      .children = {assembling(boatMosaic()).at(midScene)}});
}

Page exploration() {
    // A shape that moves once it is filled hides the outline beneath it, which would show at its edges.
    const auto moving = [](const Node& shapes) {
        // The white box reaches 20 further than the shapes on each side, to cover the outline
        // while they sway or bob. It comes first, so that it lies behind them.
        const Size around = shapes.extent();
        return clip({box({around.width + 40, around.height + 40}, {.fill = colour::white}, 0), shapes});
    };
    // The tap areas below are centred on these two points: 300 + 520 / 2 = 560 and 1020 + 680 / 2
    // = 1360, with 540 as the height of both. Move a point and its area must move too.
    const Point left{560, 540};
    const Point right{1360, 540};
    return explorationPage({.sentence = "Tap the boat, then the fish. Which shapes make them?",
                            .children = {outlined(boatMosaic()).at(left), outlined(fishMosaic()).at(right),
                                         moving(swaying(filled(boatMosaic()), 2)).named("mc0").at(left),
                                         moving(bobbing(filled(fishMosaic()), 8)).named("mc1").at(right)},
                            .buttons = {picture("btn0", "⛵"), picture("btn1", "🐟")},
                            .alsoTapped = {{"btn0", {300, 240, 520, 600}}, {"btn1", {1020, 340, 680, 400}}},
                            .intro = Page::Intro::Cued,
                            .board = true});
}

Page stickers() {
    std::vector<Node> shapes;
    for (const Tile& tile : fishMosaic()) shapes.push_back(tile.filled());
    return stickerBoard({.count = 4,
                         .landscape = Landscape::Beach,
                         .drawn = shapes,
                         .copyScale = 3,
                         .task = "build with the shapes.",
                         .turning = true});
}

std::vector<Page> games() {
    const Mosaic boat = boatMosaic();
    // The parts overlap by 5 so that no gap shows: the cone's top is at y = 50 and the ball
    // reaches down to 55.
    const Mosaic cone{Tile{{{-110, -140}, {110, -140}, {0, 140}}, colour::orange, {0, 190}},
                      roundTile(230, colour::pink, {0, -60}),
                      rectangleTile({60, 160}, colour::brown, {0, -250})};
    // `side` mirrors both the corners and the place. The upright edge faces the body and meets it
    // at x = 90 or -90, half the body's width of 180.
    const auto fin = [](double side) {
        return Tile{{{-side * 60, -80}, {side * 60, 80}, {-side * 60, 80}}, colour::red, {side * 150, 130}};
    };
    const Mosaic rocket{rectangleTile({180, 180}, colour::blue, {0, -60}),
                        rectangleTile({180, 180}, colour::teal, {0, 120}),
                        triangleTile({180, 170}, colour::red, {0, -235}),
                        fin(-1),
                        fin(1),
                        Tile{{{-60, -55}, {60, -55}, {0, 55}}, colour::orange, {0, 265}}};
    // A triangle whose tip points inwards. Adding 40, half the width of the brown body, puts the
    // tip right on the body's edge: a size of 250 gives a place at x = 165, with the tip at 40 and
    // the outer edge at 290.
    const auto wing = [](double side, double y, double size, Color color) {
        return Tile{{{-side * size / 2, 0}, {side * size / 2, -size / 2}, {side * size / 2, size / 2}},
                    color,
                    {side * (40 + size / 2), y}};
    };
    // The upper wings end at y = 65 and the lower ones begin at 75, so the two pairs stay apart.
    const Mosaic butterfly{wing(-1, -60, 250, colour::purple),
                           wing(1, -60, 250, colour::purple),
                           wing(-1, 160, 170, colour::pink),
                           wing(1, 160, 170, colour::pink),
                           rectangleTile({80, 380}, colour::brown, {0, 50}),
                           roundTile(120, colour::yellow, {0, -200})};
    return {
        buildingPage({.sentence = "Make a boat. The pink button turns a shape.",
                      .mosaic = {boat[1], boat[0], boat[2]},
                      .prefix = "btn",
                      .step = 45,
                      .turns = {{2, 2}}}),
        buildingPage({.sentence = "Make an ice cream, or any picture that you like.",
                      .mosaic = cone,
                      .prefix = "btn",
                      .step = 45,
                      .turns = {{0, 4}, {2, 1}}}),
        buildingPage({.sentence = "Move and turn the shapes to make a rocket.",
                      .mosaic = rocket,
                      .prefix = "btn",
                      .step = 90,
                      .turns = {{2, 1}, {3, 1}, {5, 2}}}),
        buildingPage({.sentence = "Move and turn the shapes to make a butterfly.",
                      .mosaic = butterfly,
                      .prefix = "btn",
                      .step = 90,
                      .turns = {{0, 1}, {3, 3}, {4, 1}}}),
    };
}

std::vector<Page> practice() {
    // The upright edge is on the inner side, and the roof's base at y = -60 is the top of the
    // tower below it.
    const auto roof = [](double side) {
        return Tile{{{-side * 75, -75}, {side * 75, 75}, {-side * 75, 75}}, colour::red, {side * 225, -135}};
    };
    // The right roof is listed before the left one, so index 4 in `turns` means the left roof.
    // Swapping them would turn the other.
    const Mosaic castle{rectangleTile({150, 300}, colour::blue, {-225, 90}),
                        rectangleTile({150, 150}, colour::yellow, {-75, 165}),
                        rectangleTile({150, 150}, colour::yellow, {75, 165}),
                        roof(1),
                        roof(-1),
                        rectangleTile({150, 300}, colour::blue, {225, 90})};
    Page page = buildingPage({.sentence = "Build the castle. The pink button turns a shape.",
                              .mosaic = castle,
                              .prefix = "a",
                              .first = 1,
                              .step = 90,
                              .turns = {{0, 1}, {4, 3}}});
    // The intro is a field of the finished page, so it is set after the builder has returned.
    page.intro = Page::Intro::Cued;
    return {page};
}

}  // namespace

Lesson lesson02() {
    return {.title = "Pictures from shapes",
            .emblem = "⛵",
            .objectives = "move and turn shapes to make pictures.",
            .theme = {Landscape::Beach, colour::orange},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
