/*
 * Draws counted things as columns on a ruled chart, either finished above blanks or as a page on
 * which the player colours the bars. One Chart holds the kinds, the levels and the cell size, and
 * its paper, bars and stacks take their positions from these, so they line up when laid over one
 * another. On the page, each side layers a heap, touchable bars and an untouchable drawing, while
 * the moves are gathered in the order in which they must be played.
 */
#include "pages/Charts.h"

#include <algorithm>

#include "kit/Motion.h"
#include "pages/Crayons.h"
#include "pages/NumberCards.h"

namespace volume {
namespace {

constexpr double scaleWidth = 60;

/// Where everything on one chart lies. The columns are centred on (0, 0), with the scale to their left.
struct Chart {
    std::vector<Things> kinds;
    // Rows ruled on the paper. A kind with a larger count stacks up past the top line.
    int levels = 0;
    Size cell;

    Size size() const { return {cell.width * static_cast<double>(kinds.size()), cell.height * levels}; }
    /// `level` counts from 1, at the bottom.
    Point place(int kind, double level) const {
        // Half a cell is taken off to reach the middle of a row: with 5 levels of 108, level 1
        // lies at 270 - 54 = 216, and the axis at 270.
        return {cell.width * (kind + 0.5) - size().width / 2,
                size().height / 2 - cell.height * (level - 0.5)};
    }

    /// The lines and the scale.
    Figure paper() const {
        const Rect area = Rect::centred(size());
        // Room for the scale is kept on both sides, though the numerals fill only the left, so
        // that the columns stay centred on (0, 0).
        Figure whole = space({area.width + 2 * scaleWidth, area.height + 8});
        for (int level = 1; level <= levels; ++level) {
            const double y = area.bottom() - cell.height * level;
            whole.add(line({area.x, y}, {-area.x, y}, pen(lighter(colour::grey, 0.5), 2)));
            // The line is the top of its level, so half a cell down puts the numeral beside the
            // things of that level.
            whole.add(label(std::to_string(level), 44), {area.x - scaleWidth / 2, y + cell.height / 2});
        }
        const Paint axis = pen(colour::ink, 5);
        return whole.add(line({area.x, area.y}, {area.x, area.bottom()}, axis))
            .add(line({area.x, area.bottom()}, {-area.x, area.bottom()}, axis));
    }

    // Centred midway between level 1 and the count, so that its foot rests on the axis: a count of
    // 4 is centred at level 2.5 and covers levels 1 to 4.
    Node bar(int kind, const Paint& paint) const {
        const int count = kinds[kind].count;
        return clip({box({cell.width * 0.66, cell.height * count}, paint, 8)})
            .at(place(kind, (count + 1) / 2.0));
    }

    Figure stack(int kind) const {
        Figure things;
        for (int level = 1; level <= kinds[kind].count; ++level)
            things.add(emoji(kinds[kind].glyph, cell.height * 0.88), place(kind, level));
        return things;
    }
};

/// The kinds mixed up, in a field.
Node heap(const std::vector<Things>& kinds) {
    constexpr int columns = 4;
    // Shares no factor with 12, so among twelve places the things go to 0, 7, 2, 9 and so on, and
    // none is used twice before the thirteenth.
    constexpr int stride = 7;
    const auto places = cells(Rect::centred({680, 460}), columns, 3);
    Figure field = box({780, 540}, {.fill = lighter(colour::green, 0.7), .stroke = colour::green}, 60);
    std::size_t placed = 0;
    for (const Things& things : kinds) {
        for (int k = 0; k < things.count; ++k, ++placed) {
            const double lean = static_cast<double>(placed % 3) - 1;
            field.add(emoji(things.glyph, 120).turned(12 * lean),
                      places[placed * stride % places.size()] + Point{0, 14 * lean});
        }
    }
    return field.asClip();
}

Node chartButton() {
    return swaying(
        clip({disc(124, {.fill = colour::cream, .stroke = colour::orange, .width = 6}), emoji("📊", 80)}));
}

}  // namespace

Figure pictureChart(const std::vector<Things>& kinds) {
    const std::vector<Color> colors{colour::yellow, colour::pink,  colour::blue,
                                    colour::orange, colour::green, colour::purple};
    // The tallest kind sets the levels, so `kinds` must not be empty.
    const Chart chart{kinds, std::ranges::max(kinds, {}, &Things::count).count, {250, 84}};
    Figure picture = chart.paper();
    std::vector<Figure> blanks;
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        // A seventh kind would make `at` throw, as there are six colours.
        picture.add(chart.bar(kind, solid(lighter(colors.at(kind), 0.6)))).add(chart.stack(kind));
        // As wide as a column and set without gaps, so that each blank falls under its own kind.
        blanks.push_back(padded(blank(kinds[kind].count), {chart.cell.width, 0}));
    }
    return column({picture, row(blanks, 0)});
}

Page chartMakingPage(const std::string& sentence, const std::vector<Things>& left,
                     const std::vector<Things>& right) {
    const std::vector<Color> colors{colour::red, colour::yellow, colour::blue, colour::green};
    Page page{.sentence = sentence};
    std::vector<Figure> sides;
    Moves moves;
    // Runs on across both sides, so that no two bars share a name.
    int bars = 0;
    for (const auto& kinds : {left, right}) {
        const int side = static_cast<int>(sides.size());
        const Chart chart{kinds, 5, {230, 108}};
        Figure shown = padded(heap(kinds).named(numbered("mc", 2 * side)), chart.paper().size);
        Figure drawing = chart.paper();
        moves.push_back(tap(numbered("btn", side)));
        for (int kind = 0; kind < std::ssize(kinds); ++kind, ++bars) {
            // The player tints the whole of a bar, so its outline and its things lie above it. It tints in
            // full colours, which the bar's thin fill softens to the pale ones of the rest of the volume.
            shown.add(chart.bar(kind, {.fill = colour::white, .opacity = 0.4})
                          .named(numbered("btnA", bars))
                          .as(Node::Role::Touchable));
            drawing.add(chart.bar(kind, pen(colour::ink, 4))).add(chart.stack(kind));
            // The crayon comes before its bar. Bar 0 takes crayon 1 and bar 3 wraps round to
            // crayon 0.
            moves = moves + Moves{tap(numbered("btnC", (bars + 1) % 4)), tap(numbered("btnA", bars))};
        }
        // Added last, it covers the bars, and must be untouchable for taps to reach them.
        shown.add(drawing.asClip().untouchable().named(numbered("mc", 2 * side + 1)));
        sides.push_back(
            column({shown, chartButton().named(numbered("btn", side)).as(Node::Role::Touchable)}, 16));
    }
    page.place(row(sides, 70));
    page.place(palette(colors), layout::tray);
    page.plays(moves);
    return page;
}

}  // namespace volume
