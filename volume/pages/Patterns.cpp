/*
 * Builds pages where pieces are dragged into dashed places so that a pattern holds. Pieces and
 * places are numbered from 0, and the drags are made from those numbers. The first two pages share
 * `twoKindsPage`, in which evenness alone decides the kind of a piece and the group of a place.
 * The other two repeat a list of glyphs by taking the position modulo its length, so such a list
 * must not be empty.
 */
#include "pages/Patterns.h"

#include <algorithm>

#include "pages/Sums.h"

namespace volume {
namespace {

Node place(int index, double side) {
    return clip({box({side, side}, {.fill = colour::white, .stroke = colour::blue, .dashed = true})})
        .named(numbered("area", index));
}

Node piece(const std::string& name, const std::string& glyph, double size) {
    return clip({emoji(glyph, size)}).named(name).as(Node::Role::Touchable);
}

/// Two of each kind wait in `order`. The even areas of `places` want one kind, and the odd ones the other.
Page twoKindsPage(const std::string& sentence, const Figure& places, const std::vector<int>& order,
                  const std::string& one, const std::string& other) {
    std::vector<Figure> waiting;
    waiting.reserve(order.size());
    // `order` sets only where the pieces wait. It must hold each of 0 to 3 once, since the plays
    // below name all four.
    for (const int index : order)
        waiting.emplace_back(piece(numbered("mc", index), index % 2 == 0 ? one : other, 190));

    Page page{.sentence = sentence};
    page.place(column({places, row(waiting, 70)}, 130));
    const auto seating = [](const std::vector<int>& pieces) {
        Moves moves;
        for (const int index : pieces)
            moves.push_back(drag(numbered("mc", index), numbered("area", static_cast<int>(moves.size()))));
        return moves;
    };
    // The n-th piece listed goes to area n. The second play puts the odd pieces on the even areas,
    // which exchanges the kinds and is just as right. The third gives one, other, other, one,
    // which breaks the turns in the train and mixes both baskets.
    page.cheers(seating({0, 1, 2, 3}));
    page.cheers(seating({3, 2, 1, 0}));
    page.fails(seating({0, 1, 3, 2}));
    return page;
}

}  // namespace

Page takingTurnsPage(const std::string& sentence, const std::string& one, const std::string& other) {
    std::vector<Figure> train{emoji("🚂", 200)};
    const Node wheel = disc(56, solid(colour::ink));
    for (int k = 0; k < 4; ++k) {
        train.push_back(Figure(box({280, 250}, solid(colour::orange)))
                            .add(wheel, {-80, 130})
                            .add(wheel, {80, 130})
                            .add(place(k, 220)));
    }
    return twoKindsPage(sentence, row(train, 24), {0, 2, 1, 3}, one, other);
}

Page twoBasketsPage(const std::string& sentence, const std::string& one, const std::string& other) {
    const auto basket = [](int first) {
        // Basket 0 holds areas 0 and 2 and basket 1 holds 1 and 3, so each basket has areas of one
        // evenness, as `twoKindsPage` needs.
        return framed(row({place(first, 220), place(first + 2, 220)}, 30),
                      {.fill = lighter(colour::brown, 0.6), .stroke = colour::brown, .width = 10}, 40);
    };
    return twoKindsPage(sentence, row({basket(0), basket(1)}, 200), {0, 1, 3, 2}, one, other);
}

Page carryOnPage(const std::string& sentence, const std::vector<PatternRow>& rows,
                 const std::vector<std::string>& pieces) {
    constexpr double size = 124;
    std::vector<Figure> lines;
    std::vector<std::string> waiting = pieces;
    Moves moves;
    for (const PatternRow& pattern : rows) {
        std::vector<Figure> things;
        for (int k = 0; k < pattern.shown + pattern.asked; ++k) {
            // The unit runs on across the gap: with a unit of two, 5 shown and 3 asked, the empty
            // places want the second glyph, the first and the second again.
            const std::string& glyph = pattern.unit[k % pattern.unit.size()];
            const int area = static_cast<int>(moves.size());
            things.push_back(k < pattern.shown ? padded(emoji(glyph, size), {size + 16, 0})
                                               : Figure(place(area, size + 16)));
            if (k < pattern.shown) continue;
            const auto found = std::ranges::find(waiting, glyph);
            moves.push_back(
                drag(numbered("btn", static_cast<int>(found - waiting.begin())), numbered("area", area)));
            // Striking the piece off sends the next search for the same glyph to another copy.
            // `pieces` must therefore hold one for each empty place, while its positions stay
            // valid as the "btn" numbers.
            found->clear();
        }
        lines.push_back(row(things));
    }
    std::vector<Figure> loose;
    for (const std::string& glyph : pieces)
        loose.emplace_back(piece(numbered("btn", static_cast<int>(loose.size())), glyph, size));

    Page page{.sentence = sentence};
    page.place(column({sheet(lines, 1, 10), inTray(row(loose, 30))}, 30));
    page.cheers(moves);
    // Both exchanges count empty places through all rows. There must be six at least, with the
    // third and sixth alike and the first two different.
    Moves turned = moves;
    std::swap(turned[2].to, turned[5].to);  // Two pieces that are alike.
    page.cheers(turned);
    std::swap(moves[0].to, moves[1].to);
    page.fails(moves);
    return page;
}

Page threadingPage(const std::string& sentence, const std::vector<std::string>& beads) {
    constexpr double size = 104;
    Page page{.sentence = sentence};
    const auto strings = cells(layout::work, 1, 3);
    for (const Point middle : strings)
        page.add(line(middle - Point{850, 0}, middle + Point{850, 0}, pen(colour::brown)));

    std::vector<Figure> sources;
    for (const std::string& glyph : beads) {
        const std::string name = numbered("btn", static_cast<int>(sources.size()));
        sources.emplace_back(piece(name, glyph, size).ofClass(name));
    }
    page.place(framed(row(sources, 50), {.fill = colour::cream, .stroke = colour::orange}, 10), layout::tray);

    // The first string has been begun.
    Moves moves;
    int index = 0;
    for (const Point at : cells({140, strings[0].y, 1640, 0}, 13, 1)) {
        const int bead = index % static_cast<int>(beads.size());
        // The first six beads are fixed and the last seven are dragged. With three kinds, btn0
        // goes to positions 6, 9 and 12, so one source is used again and again.
        if (index++ < 6) {
            page.add(emoji(beads[bead], size).at(at));
        } else {
            moves.push_back(drag(numbered("btn", bead), at));
        }
    }
    page.plays(moves);
    return page;
}

}  // namespace volume
