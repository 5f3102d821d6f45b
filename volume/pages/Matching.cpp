/*
 * Builds pages on which pieces are dragged onto places, with the places above a dividing line and
 * the loose pieces below it. Each page function collects its drags while it makes the figures, so
 * the names of pieces and places in the trials come from the same indexes. The right drags are
 * then cheered, and altered copies of them are given as failing trials. Those near misses are
 * wrong only if the values differ where targets are exchanged, which puts conditions on the input.
 */
#include "pages/Matching.h"

#include <algorithm>

#include "pages/Sums.h"

namespace volume {
namespace {

const Paint tile{.fill = lighter(colour::yellow, 0.6), .stroke = colour::orange};

/// The board above and below the line `y`.
std::pair<Rect, Rect> splitAt(double y) {
    // `y` is a position on the page and not a height within the work area, so it must lie between
    // the area's top and bottom.
    const Rect work = layout::work;
    return {{work.x, work.y, work.width, y - work.y}, {work.x, y, work.width, work.bottom() - y}};
}

/// The same drags with the targets of the first and the last exchanged.
Moves mixedUp(Moves drags) {
    // Works on its own copy, so the caller's right solution stays as it is. There must be at least
    // one drag, and the result is wrong only if the first and the last piece differ in value.
    std::swap(drags.front().to, drags.back().to);
    return drags;
}

// Every unit is 36 wide, so rods laid end to end add up: 7 and 3 take 252 and 108, as long as a
// rod of 10.
Node rod(int length, const Paint& paint) {
    constexpr Size unit{36, 62};
    const Size size{unit.width * length, unit.height};
    Svg picture(size);
    picture.rect(Rect::centred(size).grown(-2), paint, 8);
    // Lines between units, none at the ends: a rod of 3 is 108 wide and has them at -18 and 18.
    for (int k = 1; k < length; ++k) {
        const double x = unit.width * k - size.width / 2;
        picture.polyline({{x, 4 - unit.height / 2}, {x, unit.height / 2 - 4}}, pen(*paint.stroke, 2));
    }
    return clip({picture.picture()});
}

}  // namespace

// Every target needs a piece of its value, as the search result is used unchecked. A piece that no
// target asks for simply stays loose. Targets of equal value would all be given the first such
// piece.
Page matchingPage(const std::string& sentence, const std::vector<LinkItem>& targets,
                  const std::vector<LinkItem>& pieces) {
    // All pieces share one size, so that size gives no hint. The width grows with the widest face,
    // but the height stays at 130.
    Size pieceSize{200, 130};
    for (const LinkItem& piece : pieces)
        pieceSize.width = std::max(pieceSize.width, piece.face.size.width + 20);
    const Node place = clip({box({pieceSize.width + 16, pieceSize.height + 16}, vacant)});
    Page page{.sentence = sentence};
    std::vector<Figure> places;
    Moves moves;
    for (const LinkItem& target : targets) {
        const std::string name = numbered("btn", target.index);
        places.push_back(column({padded(target.face, {0, 250}), place.named(name)}));
        moves.push_back(
            drag(numbered("mc", std::ranges::find(pieces, target.value, &LinkItem::value)->index), name));
    }
    std::vector<Figure> loose;
    loose.reserve(pieces.size());
    for (const LinkItem& piece : pieces) {
        loose.emplace_back(Figure(box(pieceSize, tile))
                               .add(piece.face)
                               .asClip()
                               .named(numbered("mc", piece.index))
                               .as(Node::Role::Touchable));
    }

    const auto [above, below] = splitAt(690);
    page.place(sheet(places, static_cast<int>(places.size())), above);
    page.place(row(loose, 70), below);
    page.cheers(moves);
    page.fails(mixedUp(moves));
    return page;
}

// Needs an even number of values, in which the smallest and the largest make `total`, then the
// next two, and so on inwards.
Page pairingTilesPage(const std::string& sentence, const std::vector<int>& values, int total,
                      const std::string& glyph, const std::string& prefix) {
    Page page{.sentence = sentence};
    const int count = static_cast<int>(values.size());
    const bool few = count <= 4;
    const double side = few ? 250 : 184;
    const Arrangement arrangement =
        few ? Arrangement{.size = 110, .perRow = 2} : Arrangement{.size = 52, .perRow = 3};
    const auto area = [&](int index) {
        return clip({box({side + 12, side + 12}, vacant)}).named(numbered("area", index));
    };
    // Holds positions in `values`, ordered by value. Tiles are laid out in this order but keep the
    // number of their position: {7, 1, 3, 9} gives 1, 2, 0, 3.
    auto rising = upTo(0, count - 1);
    std::ranges::stable_sort(rising, {}, [&](int index) { return values[index]; });

    std::vector<Figure> pairs;
    std::vector<Figure> tiles;
    Moves moves;
    Moves turned;
    for (int k = 0; k < count; ++k) {
        if (k % 2 == 0) pairs.push_back(row({area(k), symbol("+"), area(k + 1), symbol("="), given(total)}));
        const std::string name = numbered(prefix, rising[k]);
        const Figure face =
            Figure(box({side, side}, tile)).add(group({values[rising[k]], glyph}, arrangement));
        tiles.emplace_back(face.asClip().named(name).as(Node::Role::Touchable));
        // The smallest goes with the largest.
        const int place = k < count / 2 ? 2 * k : 2 * (count - k) - 1;
        // For 1, 3, 7 and 9 the places are 0, 2, 3 and 1, so areas 0 and 1 hold 1 + 9, and areas 2
        // and 3 hold 3 + 7.
        moves.push_back(drag(name, numbered("area", place)));
        // Counting the areas from the end reverses the pairs and the order within each, which is
        // just as right.
        turned.push_back(drag(name, numbered("area", count - 1 - place)));
    }

    const auto [above, below] = splitAt(few ? 560 : 680);
    page.place(sheet(pairs, 2), above);
    page.place(row(tiles, 30), below);
    page.cheers(moves);
    page.cheers(turned);
    // Exchanges the two smallest: 3 + 9 and 1 + 7 in place of 1 + 9 and 3 + 7. This is wrong only
    // with four tiles or more whose two smallest differ.
    std::swap(moves[0].to, moves[1].to);
    page.fails(moves);
    // One piece that is half the total, laid on every area in turn, leaves all but the last empty.
    Moves tour;
    // The tile at `count / 2` is half the total when the two middle values are equal, as in 1, 5,
    // 5, 9 for 10.
    for (int k = 0; k < count; ++k)
        tour.push_back(drag(numbered(prefix, rising[count / 2]), numbered("area", k)));
    page.fails(tour);
    return page;
}

// Each length must be from 1 to 9, so that both the rod and its missing part have units to draw.
Page rodsToTenPage(const std::string& sentence, const std::vector<int>& lengths, const Cards& cards) {
    Page page{.sentence = sentence};
    std::vector<Figure> questions;
    // Filled from the middle: four lengths end up in the order 1, 3, 2, 0.
    std::vector<Figure> pieces;
    Moves moves;
    for (const int length : lengths) {
        const int index = static_cast<int>(questions.size());
        const int rest = 10 - length;
        // Each gap, the example's too, is drawn as a place that waits for its piece.
        const Figure rods = row({rod(length, solid(colour::green)),
                                 rod(rest, {.fill = colour::white, .stroke = colour::orange, .dashed = true})
                                     .named(numbered("Area", index))},
                                0);
        const auto term = index == 0 ? given : blank;
        questions.push_back(
            row({rods, space({20, 0}), term(length), symbol("+"), term(rest), symbol("= 10")}, 4));
        // Each goes into the middle, so that their order gives nothing away.
        pieces.insert(
            pieces.begin() + index / 2,
            rod(rest, solid(colour::orange)).named(numbered("Btn", index)).as(Node::Role::Touchable));
        // The example's drag has to come first, since the last trial leaves it out by skipping the
        // first move.
        moves.push_back(drag(numbered("Btn", index), numbered("Area", index)));
    }

    const auto [above, below] = splitAt(770);
    // The blanks that placing the questions returns are what the card table works with, so the
    // questions are placed before it is made.
    const auto blanks = page.place(sheet(questions, 2, 12), above);
    page.place(row(pieces, 22), below);
    const CardTable table(page, blanks, cards);
    judgeTogether(page, table, moves);
    // The example's rod is asked for too.
    page.fails(Moves(moves.begin() + 1, moves.end()) + table.solution());
    return page;
}

}  // namespace volume
