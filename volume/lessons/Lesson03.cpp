/*
 * Puts together the lesson on sorting. Shapes are described by three feature bits, one each for
 * colour, shape and size, and the exploration regroups the same eight shapes by whichever bit is
 * asked for. The scene sends fruit and toys into two drawn baskets, and the games match things by
 * pair numbers or by any feature they share.
 */
#include <array>

#include "kit/Motion.h"
#include "lessons/Lessons.h"
#include "pages/Boxes.h"
#include "pages/Links.h"
#include "pages/NumberCards.h"
#include "pages/Patterns.h"
#include "pages/Scenes.h"
#include "pages/Sorting.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

/// A wicker basket with a handle, its body 680 wide and 220 high about (0, 50).
Node basket() {
    const Paint strand = pen(darker(colour::brown, 0.1), 6);
    Svg wicker({740, 420});
    wicker.path("M-250 -60C-250 -250 250 -250 250 -60", pen(colour::brown, 24))
        .polygon({{-340, -60}, {340, -60}, {280, 160}, {-280, 160}},
                 {.fill = lighter(colour::brown, 0.55), .stroke = colour::brown, .width = 8});
    for (const double y : {0.0, 55.0, 110.0}) {
        // Half the body's width at height y. It shrinks from 340 at the top, y = -60, to 280 at
        // the bottom, 220 lower; at y = 55 it is about 309. The strands stop 8 short of the edge.
        const double half = 340 - 60 * (y + 60) / 220;
        wicker.polyline({{-half + 8, y}, {half - 8, y}}, strand);
    }
    for (const double x : {-200.0, -100.0, 0.0, 100.0, 200.0})
        wicker.polyline({{x * 1.1, -40}, {x * 0.9, 150}}, strand);
    wicker.rect({-360, -84, 720, 44}, solid(colour::brown), 22);
    return wicker.picture();
}

Page scene() {
    const Node baskets = clip({basket().at({-420, 150}), basket().at({420, 150})});
    // Things, ends and starting cells are matched by position, so there must be eight of each. The
    // ends lie 160 apart about the baskets at -420 and 420: the fruit has the negative ones, the
    // toys the positive ones.
    const std::vector<const char*> things{"🍎", "🧸", "🚗", "🍌", "⚽", "🍇", "🍐", "🥁"};
    const std::vector<double> ends{-660, 180, 340, -500, 500, -340, -180, 660};
    std::vector<Journey> journeys;
    for (const Point start : cells({-760, -160, 1520, 0}, 8, 1)) {
        // size() is read before the new journey is added, so it is the index of the current one.
        journeys.push_back({emoji(things[journeys.size()], 140), start, {ends[journeys.size()], 200}});
    }
    return scenePage({.sentence = "Tidy up! Fruit goes in one basket, and toys in the other.",
                      .children = {gathering(journeys, baskets).at(midScene)}});
}

Page exploration() {
    const auto shape = [](int features) { return featureShape(features, 200); };
    // `bit` is 1 for colour, 2 for shape or 4 for size. Shapes with the bit set go to the second
    // plate: for 2 these are 2, 3, 6 and 7. Either way four land on each side and fill a grid of
    // two by two.
    const auto sortedBy = [&](int bit) {
        std::array<std::vector<Figure>, 2> sides;
        // Small and large shapes are given equal room, so that the rows stay even.
        for (const int bits : upTo(0, 7))
            sides.at(bits & bit ? 1 : 0).push_back(padded(swaying(shape(bits), 3), {210, 210}));
        return row(onPlates({grid(sides[0], 2), grid(sides[1], 2)}, 50), 200).asClip();
    };
    const Node mixed =
        lively(grid({shape(0), shape(7), shape(3), shape(4), shape(5), shape(2), shape(6), shape(1)}, 4,
                    {130, 90}))
            .asClip();
    // The order of the pages is tied to the cues: page 1 is mixed, and 2, 3 and 4 are the three
    // ways of sorting, each with its own words.
    const Node sorter = flipbook({mixed, sortedBy(1), sortedBy(2), sortedBy(4)})
                            .cueing(2, spoken("By colour."))
                            .cueing(3, spoken("By shape."))
                            .cueing(4, spoken("By size."));
    return explorationPage(
        {.sentence = "Tap a button to sort by colour, by shape or by size.",
         .children = {sorter.named("mc").at(midScene)},
         .buttons = {picture("a1", "🎨"), row({shape(4), shape(6)}).asClip().scaled(0.6).named("a2"),
                     row({shape(3), shape(7)}).asClip().scaled(0.4).named("a3")},
         .intro = Page::Intro::Cued,
         .board = true});
}

Page stickers() {
    // The count matches the number of glyphs in `own`; change them together.
    return stickerBoard({.count = 15,
                         .own = "🍎 🧸 🍌 🚗 🍓 ⚽ 🍐 🥁 🍇 👕 👖 🧢 🧦 🧺 📦",
                         .landscape = Landscape::Room,
                         .copyScale = 1.5,
                         .task = "put the stickers into groups."});
}

std::vector<Page> games() {
    // Things with the same `pair` belong together, while `index` is unique within a page. The
    // lower rows are shuffled so that nothing stands right below its partner.
    const auto thing = [](int index, const std::string& glyph, int pair) {
        return LinkItem{index, emoji(glyph, 180), pair};
    };
    std::vector<Node> shapes;
    // Pushed in order, so a shape's place in the list is also its feature bits.
    for (const int features : upTo(0, 7)) shapes.push_back(featureShape(features, 160));
    return {
        twoBasketsPage("Put the apples in one basket, and the pears in the other.", "🍎", "🍐"),
        linkPage({.sentence = "Join each animal to the food it likes, dot to dot.",
                  .rows = {{thing(0, "🐰", 0), thing(1, "🐵", 1), thing(2, "🐶", 2)},
                           {thing(4, "🍌", 1), thing(3, "🦴", 2), thing(5, "🥕", 0)}}}),
        takingTurnsPage("Fill the train so that bears and rabbits take turns.", "🐻", "🐰"),
        anyFeaturePage("Sort the shapes into two boxes: by colour, shape or size.", "mc", shapes,
                       {0, 7, 2, 5, 3, 4, 1, 6}),
        linkPage({.sentence = "Join the things that belong together, dot to dot.",
                  .rows = {{thing(0, "🔑", 0), thing(1, "🌧️", 1), thing(2, "🐝", 2), thing(3, "🦶", 3)},
                           {thing(5, "🍯", 2), thing(7, "🔒", 0), thing(4, "👟", 3), thing(6, "☂️", 1)}}}),
        anyFeaturePage("Put two that are alike into each box.", "btn",
                       {emoji("🍎", 190), emoji("🍏", 190), emoji("📕", 190), emoji("📗", 190)}, {0, 3, 2, 1}),
    };
}

std::vector<Page> practice() {
    return {shapesOrColoursPage("Sort by shape, or tap the crayons to sort by colour.")};
}

}  // namespace

Lesson lesson03() {
    return {.title = "Sorting",
            .emblem = "🧺",
            .objectives = "put things that belong together into groups.",
            .theme = {Landscape::Room, colour::green},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
