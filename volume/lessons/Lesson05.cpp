#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/NumberCards.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    return explorationPage(
        {.sentence = "Tap the ladybird or the flower, and count along.",
         .children = {onDemand(counting({5, "🐞"})).named("mc0").at({960, 380}),
                      onDemand(counting({10, "🌻"})).named("mc1").at({960, 720})},
         .buttons = {picture("btnT0", "🐞"), picture("btnT1", "🌻")},
         .narrations = {{1, "One, two, three, four, five ladybirds."},
                        {2, "One, two, three, four, five, six, seven, eight, nine, ten flowers."}}});
}

Page exploration() {
    std::vector<Figure> bare;
    std::vector<Figure> counted;
    for (const int number : upTo(1, 10)) {
        const Node ladybird = emoji("🐞", 190);
        bare.push_back(column({space({0, 102}), ladybird}));
        counted.push_back(column({caption(std::to_string(number), 70), bobbing(ladybird)}));
    }
    return explorationPage(
        {.sentence = "How many ladybirds are there? Tap the numbers to count.",
         .children = {flipbook({grid(bare, 5, {100, 30}).asClip(), grid(counted, 5, {100, 30}).asClip()})
                          .named("mc")
                          .at(midScene)},
         .buttons = {words("btnT0", "123")},
         .board = true,
         .narrations = {{1, "One, two, three, four, five, six, seven, eight, nine, ten ladybirds."}}});
}

Page stickers() {
    return stickerBoard({.count = 17,
                         .own = "🌳 🏡 ☀️ 🐞 🦋 🌈 🐰 1 2 3 4 5 6 7 8 9 10",
                         .landscape = Landscape::Meadow,
                         .copyScale = 1.5,
                         .task = "count the stickers that you lay."});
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

Lesson lesson05() {
    return {.title = "Counting to 10",
            .emblem = "🐞",
            .objectives = "count up to ten things, and find their number.",
            .theme = {Landscape::Meadow, colour::red},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
