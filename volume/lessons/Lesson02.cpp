#include "kit/Motion.h"
#include "lessons/Lessons.h"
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
    // to come
    return {};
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
