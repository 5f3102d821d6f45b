#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/LoosePieces.h"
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
    const Point left{560, 540};
    const Point right{1360, 540};
    return explorationPage({.sentence = "Tap the boat, then the fish. Which shapes make them?",
                            .children = {outlined(boatMosaic()).at(left), outlined(fishMosaic()).at(right),
                                         clip({swaying(filled(boatMosaic()), 2)}).named("mc0").at(left),
                                         clip({bobbing(filled(fishMosaic()), 8)}).named("mc1").at(right)},
                            .buttons = {picture("btn0", "⛵"), picture("btn1", "🐟")},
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
                         .task = "build with the shapes."});
}

std::vector<Page> games() {
    // to come
    return {};
}

std::vector<Page> practice() {
    // A castle: two towers with roofs, and a wall between them. One roof must be turned.
    const auto roof = [](double side) {
        return Tile{{{-side * 75, -75}, {side * 75, 75}, {-side * 75, 75}}, colour::red, {side * 225, -135}};
    };
    const Mosaic castle{rectangleTile({150, 300}, colour::blue, {-225, 90}),
                        rectangleTile({150, 150}, colour::yellow, {-75, 165}),
                        rectangleTile({150, 150}, colour::yellow, {75, 165}),
                        roof(1),
                        roof(-1),
                        rectangleTile({150, 300}, colour::blue, {225, 90})};
    const std::vector<Node> pieces{castle[0].filled(), castle[1].filled(), castle[2].filled(),
                                   roof(1).filled(),   roof(1).filled(),   castle[5].filled()};
    Page page = buildingPage("Build the castle. The pink button turns a shape.", castle, pieces);
    page.intro = Page::Intro::Cued;
    page.rotate = true;
    Moves& moves = page.trials.front().moves;
    moves.insert(moves.end() - 1, 3, tap("btnRotate"));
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
