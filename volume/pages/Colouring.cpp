#include "pages/Colouring.h"

#include <algorithm>
#include <array>

#include "kit/Things.h"
#include "pages/Crayons.h"
#include "pages/Links.h"
#include "pages/Sums.h"

namespace volume {
namespace {

const std::vector<Color> redAndBlue{colour::red, colour::blue};

// Where the cards and the crayons share the tray: ten cards, then two crayons well clear of the restart
// button.
constexpr Rect cardsInTray{146, layout::tray.y, 1078, layout::tray.height};
constexpr Rect crayonsInTray{1226, layout::tray.y, 260, layout::tray.height};
/// Beside ten cards, two crayons closer together, as far from the cards as from the restart button.
constexpr double crayonGap = 12;
constexpr Rect crayonsApart{1243, layout::tray.y, 244, layout::tray.height};

Node balloon(Color color, double width) {
    const Paint skin{
        .fill = color, .stroke = color == colour::white ? colour::ink : darker(color), .width = 3};
    return Svg({100, 128})
        .polygon({{0, 44}, {-9, 60}, {9, 60}}, skin)
        .ellipse({0, -6}, {94, 110}, skin)
        .path("M-32 -24 Q-28 -42 -14 -48", pen(colour::white, 5))
        .picture()
        .scaled(width / 100);
}

/// Uncoloured on frame 1, then in each crayon's colour.
Node balloonToColour(const std::string& name, double width) {
    return flipbook({balloon(colour::white, width), balloon(lighter(redAndBlue[0], 0.2), width),
                     balloon(lighter(redAndBlue[1], 0.2), width)})
        .named(name)
        .as(Node::Role::Touchable);
}

/// The player tints the whole of a bead, so its ring is a thing apart.
Figure bead(const std::string& name, Color ring, double size, Color color = colour::white) {
    return Figure(disc(size, {.fill = ring}))
        .add(clip({disc(size - 12, {.fill = color})}).named(name).as(Node::Role::Touchable));
}

/// Two places where cards may lie, on pages that have no areas.
Figure roomForCards(int total) {
    return row({lineForCard(), symbol("+"), lineForCard(), symbol("= " + std::to_string(total))}, 4);
}

/// Lays the cards `first` and `total - first` on the room for cards that ends the first row of `figure`.
Moves layingFirstRow(const Figure& figure, const Figure& firstRow, const Cards& cards, int first, int total) {
    const double width = roomForCards(total).size.width;
    const Point left = layout::work.centre() + Point{firstRow.size.width / 2 - width + 50,
                                                     (firstRow.size.height - figure.size.height) / 2};
    return {drag(numbered(cards.prefix, first - 1), left),
            drag(numbered(cards.prefix, total - first - 1),
                 left + Point{emptyBox().size.width + 8 + symbol("+").size.width, 0})};
}

CardTable cardsBesideCrayons(Page& page, const std::vector<Blank>& blanks, Cards cards) {
    cards.room = cardsInTray;
    return {page, blanks, cards};
}

/// Shows a group's colour, and looks like no crayon that might be taken.
Node paintDrop(Color color, double height) {
    return Svg({80, 110})
        .path("M0 -52 C18 -26 36 -4 36 18 A36 36 0 0 1 -36 18 C-36 -4 -18 -26 0 -52 Z",
              {.fill = color, .stroke = darker(color), .width = 3})
        .path("M-18 16 Q-19 2 -9 -10", pen(colour::white, 6))
        .picture()
        .scaled(height / 110);
}

Figure clueRow(RowsOfSix::Clue clue, int leading, const std::vector<Figure>& balloons) {
    const Figure front = row({balloons.begin(), balloons.begin() + leading});
    std::vector<Figure> rest(balloons.begin() + leading, balloons.end());
    const std::string takeAway = numbered("6 - ", 6 - leading) + " = ";
    if (clue == RowsOfSix::Clue::Drops) {
        return row({penned(row({paintDrop(redAndBlue[1], 90), front}), redAndBlue[1]), symbol("+"),
                    penned(row({paintDrop(redAndBlue[0], 90), row(rest)}), redAndBlue[0]), symbol("="),
                    blank(6)});
    }
    if (clue == RowsOfSix::Clue::Crosses) {
        for (Figure& popped : rest) popped.add(crossedOut(box({80, 80}, {})).untouchable());
        return row(
            {front, row(rest), space({60, 0}), numberSentence(takeAway + numbered("[", leading) + "]")});
    }
    const auto howMany = [](int count, Color color) {
        return Figure(disc(96, {.fill = lighter(color, 0.7), .stroke = color, .width = 6}))
            .add(label(std::to_string(count), 60, darker(color, 0.3)));
    };
    // The reds are judged from the left end, so an arrow there says where to start.
    const Figure start = arrow({-26, 0}, {26, 0}, pen(redAndBlue[0], 10));
    return row({howMany(leading, redAndBlue[0]), start, front, row(rest), space({30, 0}),
                howMany(6 - leading, redAndBlue[1])});
}

}  // namespace

Moves movesOf(const Colouring& colouring) {
    Moves moves;
    for (const int crayon : {1, 0}) {
        moves.push_back(tap(numbered("btnC", crayon)));
        for (const std::string& name : colouring.at(crayon)) moves.push_back(tap(name));
    }
    return moves;
}

void judgeColouring(Page& page, Colouring colouring) {
    page.cheers(movesOf(colouring));
    colouring[0].push_back(colouring[1].back());
    page.fails(movesOf(colouring));
}

Page colourByAnswerPage(const std::string& sentence, const std::vector<std::string>& sums, int firstAnswer,
                        int secondAnswer) {
    Page page{.sentence = sentence};
    std::vector<Figure> balloons;
    Colouring colouring;
    for (const std::string& terms : sums) {
        const std::string name = numbered("area", static_cast<int>(balloons.size()));
        const LinkItem sum = sumItem(0, terms);
        balloons.emplace_back(balloonToColour(name, 250).with(sum.face.asClip().at({0, -16})));
        colouring.at(sum.value == firstAnswer ? 0 : 1).push_back(name);
    }
    page.place(grid(balloons, 4, {130, 30}));

    const Figure marked = row({given(firstAnswer), palette(redAndBlue), given(secondAnswer)}, 4);
    page.place(marked, layout::tray);
    judgeColouring(page, colouring);
    return page;
}

Page colourPatternPage(const std::string& sentence, const std::vector<ColourPattern>& rows,
                       const std::vector<Color>& tints) {
    std::vector<Figure> lines;
    Colouring colouring;
    for (const ColourPattern& pattern : rows) {
        const std::size_t shown = pattern.crayons.size() - pattern.blanks.size();
        std::vector<Figure> things;
        for (std::size_t k = 0; k < pattern.crayons.size(); ++k) {
            const int crayon = pattern.crayons[k] - '0';
            const std::string name = k < shown ? "" : numbered("btn", pattern.blanks[k - shown]);
            if (k >= shown) colouring.at(crayon).push_back(name);
            if (!tints.empty()) {
                things.push_back(bead(name, colour::ink, 128, tints[crayon]));
            } else {
                things.emplace_back(k < shown ? balloon(lighter(redAndBlue[crayon], 0.2), 170)
                                              : balloonToColour(name, 170));
            }
        }
        if (!tints.empty()) things.insert(things.begin(), emoji("😊", 150));
        lines.push_back(row(things, tints.empty() ? 12 : 0));
    }

    Page page{.sentence = sentence};
    page.place(sheet(lines, 1, 40));
    page.place(palette(tints.empty() ? redAndBlue : tints), layout::tray);
    judgeColouring(page, colouring);
    return page;
}

Page rowsOfSixPage(const RowsOfSix& question) {
    const int frontCrayon = question.clue == RowsOfSix::Clue::Drops ? 1 : 0;
    std::vector<Figure> rows;
    Colouring colouring;
    int index = 0;
    for (const int leading : question.leading) {
        std::vector<Figure> balloons;
        for (int k = 0; k < 6; ++k) {
            const std::string name = numbered("btn", index++);
            balloons.emplace_back(balloonToColour(name, 96));
            colouring.at(k < leading ? frontCrayon : 1 - frontCrayon).push_back(name);
        }
        rows.push_back(clueRow(question.clue, leading, balloons));
    }

    Page page{.sentence = question.sentence};
    const auto blanks = page.place(sheet(rows, 1, 10));
    if (blanks.empty()) {
        page.place(palette(redAndBlue), layout::tray);
        judgeColouring(page, colouring);
    } else {
        page.place(palette(redAndBlue, "btnC", crayonGap), crayonsApart);
        judgeTogether(page, cardsBesideCrayons(page, blanks, question.cards), movesOf(colouring));
    }
    return page;
}

Page beadsToTenPage(const std::string& sentence, const std::vector<int>& reds, const Cards& cards) {
    const std::vector<Color> colors{0xFF0000, 0x00FFFF};
    // The player numbers the red beads from 0 to 37 and 69, and the blue ones between.
    std::array<std::vector<int>, 2> numbers{upTo(0, 37), upTo(38, 68)};
    numbers[0].push_back(69);

    // The example, painted already, comes first, so that it reads as done before the strings to do. Its boxes
    // are still the ones that the player numbers in the order of `reds`.
    std::vector<int> shown = reds;
    std::ranges::stable_partition(shown, [](int red) { return red == 5; });
    Cards laid = cards;
    laid.areaOrder.clear();
    for (const int red : shown) {
        const auto at = static_cast<int>(std::ranges::find(reds, red) - reds.begin());
        laid.areaOrder.insert(laid.areaOrder.end(), {2 * at, 2 * at + 1});
    }

    std::vector<Figure> strings;
    Colouring colouring;
    for (const int red : shown) {
        std::vector<Figure> beads;
        for (int k = 0; k < 10; ++k) {
            const int crayon = k < red ? 0 : 1;
            auto& names = colouring.at(crayon);
            const Color ring = darker(colors[crayon], 0.2);
            if (red != 5) names.push_back(numbered("btnA", numbers.at(crayon).at(names.size())));
            // The ring is as thin as can be, so that what takes the tap is large enough.
            const Node inside =
                clip({disc(56, {.fill = colors[crayon]})}).named(red == 5 ? "" : names.back());
            beads.push_back(Figure(inside).add(disc(60, pen(ring, 7)).untouchable()));
        }
        // Two rows of five, as in a ten-frame: a row of ten set far enough apart to tap one bead at a time
        // is too long for two strings side by side. Each box is edged like the rings that it counts.
        const auto counting = [&](int count, Color color) {
            return colouredBlank(count, darker(color, 0.2));
        };
        strings.push_back(
            row({grid(beads, 5, {12, 12}),
                 row({counting(red, colors[0]), symbol("+"), counting(10 - red, colors[1])}, 4)},
                24));
    }

    Page page{.sentence = sentence};
    const auto blanks = page.place(grid(onPlates(strings, 4), 2, {10, 50}));
    page.place(palette(colors), crayonsInTray);
    const CardTable table = cardsBesideCrayons(page, blanks, laid);
    judgeTogether(page, table, movesOf(colouring));
    // The example is painted already, but its boxes are asked too.
    Board example = table.answers();
    const auto at = static_cast<int>(std::ranges::find(reds, 5) - reds.begin());
    example.at(2 * at) = example.at(2 * at + 1) = 0;
    page.fails(movesOf(colouring) + table.reaching(example));
    return page;
}

Page freeBeadsPage(const std::string& sentence, const Cards& cards) {
    constexpr int total = 7;
    std::vector<Figure> strings;
    Colouring colouring;
    for (int string = 0; string < 6; ++string) {
        std::vector<Figure> beads;
        for (int k = 0; k < total; ++k) {
            const std::string name = numbered("btnA", string * total + k);
            beads.push_back(bead(name, colour::ink, 100));
            if (string < 3) colouring.at(k <= string ? 0 : 1).push_back(name);
        }
        strings.push_back(
            row({Figure(line({-400, 0}, {400, 0}, pen(colour::brown))).add(row(beads)), roomForCards(total)},
                60));
    }

    Page page{.sentence = sentence};
    const Figure figure = column(strings, 16);
    page.place(figure);
    page.place(palette({0xFF0000, 0xFFFF00}), crayonsInTray);
    cardsBesideCrayons(page, {}, cards);
    page.plays(movesOf(colouring) + layingFirstRow(figure, strings.front(), cards, 1, total));
    return page;
}

Page freeMarkingPage(const std::string& sentence, const std::string& glyph, const Cards& cards) {
    constexpr int total = 7;
    const Node thing = emoji(glyph, 140);
    std::vector<Figure> rows;
    Moves marking;
    for (int line = 0; line < 3; ++line) {
        std::vector<Figure> things;
        for (int k = 0; k < total; ++k) {
            const std::string name = numbered("btn", line * total + k);
            things.emplace_back(flipbook({thing, thing.faded(0.35)}).named(name).as(Node::Role::Touchable));
            if (k < 3 + line) marking.push_back(tap(name));
        }
        rows.push_back(row({penned(row(things)), roomForCards(total)}, 60));
    }

    Page page{.sentence = sentence};
    const Figure figure = column(rows, 50);
    page.place(figure);
    Cards left = cards;
    left.room = {layout::tray.x, layout::tray.y, 800, layout::tray.height};
    const CardTable table(page, {}, left);
    const Moves opening = addGateCrayon(page, crayonsInTray.centre());
    page.plays(layingFirstRow(figure, rows.front(), cards, 3, total) + opening + marking);
    return page;
}

}  // namespace volume
