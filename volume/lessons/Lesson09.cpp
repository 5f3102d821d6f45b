#include "lessons/Lessons.h"
#include "pages/Pairings.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"
#include "pages/Sums.h"

namespace volume {
namespace {

Page scene() {
    return scenePage({.sentence = "Three rabbits play. Two more come. Now there are 5.",
                      .children = {joining({3, "🐇"}, {2, "🐇"}, 200, {0, -300}).at(onTheGround)}});
}

Page exploration() {
    const Figure three = lineOf({3, "🐰"}, 190, 40);
    const Figure two = lineOf({2, "🐹"}, 190, 40);
    const Figure all = row({three, two}, 140);
    Scene scene{
        .sentence = "Count the animals. Then tap the signs to put them together.",
        .children = {penned(all, colour::purple).asClip().named("mc1").at(onTheGround),
                     penned(three).asClip().named("mc2").at(onTheGround - Point{285, 0}),
                     penned(two, colour::orange).asClip().named("mc3").at(onTheGround + Point{395, 0}),
                     caption("3 + 2 = 5", 120).named("mc4").at({960, 320})},
        .buttons = {words("btnT0", "123"), words("a1", "+"), words("a2", "=")},
        .intro = Page::Intro::Cued};
    int index = 0;
    for (const Node& animal : all.parts) {
        scene.children.push_back(caption(std::to_string(index + 1))
                                     .named(numbered("btn", index))
                                     .at(onTheGround + animal.position() - Point{0, 190}));
        ++index;
    }
    return explorationPage(scene);
}

Page stickers() {
    return stickerBoard({.count = 10,
                         .own = "+ = 🐰 🥕",
                         .landscape = Landscape::Meadow,
                         .task = "tell a story about adding."});
}

std::vector<Page> games() {
    // to come
    return {};
}

std::vector<Page> practice() {
    const auto meal = [](int index, const std::string& terms) {
        LinkItem item = sumItem(index, terms);
        item.face = column({sumPicture(terms, "🥕", "🥬", {.size = 70}), item.face});
        return item;
    };
    return {twoSidesPage(
        "Tap a sum, then the rabbit that shows its answer.",
        {meal(1, "2 + 3"), meal(2, "1 + 1"), meal(3, "3 + 1"), meal(4, "1 + 2")},
        {sumItem(2, "2", "🐰"), sumItem(4, "3", "🐰"), sumItem(3, "4", "🐰"), sumItem(1, "5", "🐰")})};
}

}  // namespace

Lesson lesson09() {
    return {.title = "Adding up to 5",
            .emblem = "🐰",
            .objectives = "add two numbers, to make up to five.",
            .theme = {Landscape::Meadow, colour::pink},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
