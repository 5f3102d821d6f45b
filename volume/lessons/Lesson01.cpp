#include "lessons/Lessons.h"
#include "pages/LoosePieces.h"
#include "pages/Mosaics.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Look! Every shape finds the place where it fits.",
                      .children = {assembling(houseMosaic()).at(midScene)},
                      .intro = Page::Intro::Cued,
                      .board = true});
}

Page exploration() {
    Scene scene{.sentence = "Tap each shape, and watch it find its place.",
                .children = {outlined(houseMosaic()).at(midScene)},
                .intro = Page::Intro::Cued,
                .board = true};
    int number = 0;
    for (const Tile& tile : houseMosaic()) {
        const Node shape = tile.filled().at({});
        scene.buttons.push_back(shape.scaled(84 / largest({shape, space({0, shape.size.width})}).height)
                                    .named(numbered("a", ++number)));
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
    for (const Tile& tile : houseMosaic()) shapes.push_back(tile.filled());
    return stickerBoard(
        {.count = 8, .landscape = Landscape::Room, .drawn = shapes, .task = "build with the shapes."});
}

std::vector<Page> games() {
    // to come
    return {};
}

std::vector<Page> practice() {
    std::vector<Node> pieces;
    for (const Tile& tile : houseMosaic()) pieces.push_back(tile.filled());
    pieces.push_back(emoji("🐱", 110));
    return {buildingPage("Build a house for the cat. Put each shape where it fits.", houseMosaic(), pieces)};
}

}  // namespace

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
