/*
 * Builds an opening page whose sum is told in hopping pictures: a row of glyphs hops under a disc
 * with its count, and the plus, the equals and the total stand at the height of those discs. The
 * total is computed from the two counts, so it can't disagree with the groups.
 */
#include "pages/Title.h"

#include "kit/Motion.h"

namespace volume {
namespace {

Figure sign(const std::string& words, Color color) {
    return Figure(disc(220, {.fill = colour::white, .stroke = color, .width = 12}))
        .add(label(words, 140, darker(color)));
}

Figure hopping(const Things& things, Color color) {
    std::vector<Figure> hoppers;
    hoppers.reserve(things.count);
    // The last argument grows by 6 per glyph, 26, 32, 38 for three of them, so neighbours don't
    // move in step.
    for (int k = 0; k < things.count; ++k)
        hoppers.emplace_back(bobbing(emoji(things.glyph, 180), 30, 26 + 6 * k));
    return column({sign(std::to_string(things.count), color), row(hoppers)}, 110);
}

}  // namespace

Page titlePage(const std::string& sentence, const Things& first, const Things& second) {
    Page page{.sentence = sentence, .board = false, .restart = false};
    const Figure left = hopping(first, colour::green);
    // The space below fills up the height of the left group, 220 being the size of a disc;
    // otherwise the marks would centre on the whole column.
    const auto aloft = [&](const Figure& figure) {
        return column({padded(figure, {0, 220}), space({0, left.size.height - 220})}, 0);
    };
    // Left of the middle, so that the sum stays clear of the sun in the sky.
    const Rect room{150, layout::work.y, 1440, layout::work.height};
    page.place(row({left, aloft(label("+", 140)), hopping(second, colour::orange), aloft(label("=", 140)),
                    aloft(sign(std::to_string(first.count + second.count), colour::pink))}),
               room);
    page.add(wandering(emoji("👉", 140), 40, 30).untouchable().at(layout::nextButton - Point{190, 0}));
    return page;
}

}  // namespace volume
