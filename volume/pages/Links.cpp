/*
 * Builds pages on which equal-valued items in neighbouring rows are joined by lines. The item
 * makers turn a text such as "9 - 2" into a face and a value. `addLinkRows` puts the faces on
 * plates with dots, places them, and works out from the values which pairs belong together. That
 * one list then feeds everything else: the lines kept in `page.joined`, the taps that solve the
 * page, and the near miss. Dots are addressed by name, so the names given in `anchored` and those
 * built by `outDot` and `inDot` must agree.
 */
#include "pages/Links.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

#include "kit/Motion.h"
#include "pages/Crayons.h"
#include "pages/Sums.h"

namespace volume {
namespace {

/// The items on plates of one size.
std::vector<Figure> platesOf(const std::vector<LinkItem>& items, Color color) {
    // The widest and the tallest face set one size for the whole row, at least 90 by 90.
    // `addLinkRows` relies on this when it takes the first plate's size for all.
    std::vector<Figure> faces;
    faces.reserve(items.size());
    for (const LinkItem& item : items) faces.push_back(item.face);
    const Size face = largest({space(largest(faces)), space({90, 90})});
    std::vector<Figure> plates;
    for (const Figure& shown : faces)
        plates.push_back(framed(padded(shown, face), {.fill = lighter(color, 0.85), .stroke = color}, 12));
    return plates;
}

// A path to the dot inside the item, such as "btn3/out"; the last part is the name that `anchored`
// gives the dot.
std::string outDot(const std::string& prefix, int index) { return numbered(prefix, index) + "/out"; }
std::string inDot(const std::string& prefix, int index) { return numbered(prefix, index) + "/in"; }

// Looks through all rows, as a link holds indexes and not values. An index that no row has gives
// 0.
int valueOf(const LinkQuestion& question, int index) {
    for (const auto& items : question.rows) {
        if (const auto found = std::ranges::find(items, index, &LinkItem::index); found != items.end())
            return found->value;
    }
    return 0;
}

}  // namespace

// The two dots mirror each other about the item's middle. With a height of 200 and `Down`, "out"
// lies at y = 120 and "in" at y = -120.
Node anchored(const Node& item, Size size, Color color, Neighbours neighbours, Direction direction) {
    constexpr double dotSize = 64;
    const Point edge = direction == Direction::Down ? Point{0, size.height / 2 + dotOverhang}
                                                    : Point{size.width / 2 + dotOverhang, 0};
    const auto dot = [&](const std::string& name, Point place) {
        return clip({disc(dotSize, {.fill = colour::white, .stroke = color, .width = 8}),
                     disc(26, solid(color))})
            .named(name)
            .as(Node::Role::Touchable)
            .at(place);
    };
    std::vector<Node> parts{item};
    if (neighbours.before) parts.push_back(dot("in", {-edge.x, -edge.y}));
    if (neighbours.after) parts.push_back(dot("out", edge));
    return clip(parts);
}

// `from` must not be {0, 0}, as its length is divided by. The angle is that of `-from`, the way
// back to the target, with y growing downwards.
Node pointingHand(Point target, Point from) {
    constexpr double nudge = 20;
    const double degrees = std::atan2(-from.y, -from.x) * 180 / std::numbers::pi;
    // The hand that points nearest that way, so that it is turned by no more than an eighth.
    const auto quarter = static_cast<int>(std::lround(degrees / 90));
    // In the order of quarter turns from the right, clockwise. `quarter` runs from -2 to 2, so 4
    // is added to keep the index from going negative. A hand straight below its target has -90
    // degrees, quarter -1, and so takes index 3, the hand that points up, with no further turn.
    const std::array<const char*, 4> hands{"👉", "👇", "👈", "👆"};
    const Node hand = emoji(hands.at((quarter + 4) % 4), 88).turned(degrees - 90.0 * quarter);
    const double length = std::hypot(from.x, from.y);
    return nudging(hand.at(target + from), {-from.x * nudge / length, -from.y * nudge / length})
        .untouchable();
}

// The words of `terms` must be parted by spaces, as a sign counts only when it is a word of its
// own. "9 - 2" gives 9, then a sign of -1, then 7. A word that is neither a sign nor starts with a
// number makes `std::stoi` throw.
LinkItem sumItem(int index, const std::string& terms, const std::string& bearer, double bearerSize) {
    LinkItem item{.index = index};
    std::string shown;
    int sign = 1;
    std::istringstream words(terms);
    for (std::string term; words >> term;) {
        if (term == "+" || term == "-") {
            sign = term == "+" ? 1 : -1;
        } else {
            item.value += sign * std::stoi(term);
        }
        // The spaces are dropped and the hyphen becomes a true minus sign, so "9 - 2" is shown as
        // "9−2".
        shown += term == "-" ? "−" : term;
    }
    item.face = bearer.empty() ? Figure(label(shown)) : column({emoji(bearer, bearerSize), label(shown)}, 0);
    return item;
}

// Compares the first number with the result. "5 + 3" gives 5 blue counters and 3 orange ones; "9 -
// 2" gives 7 blue and 2 crossed out; a lone "7" gives 7 blue. With more terms just the net change
// shows. The result must not be below 0, since it becomes a count of counters.
LinkItem countedItem(int index, const std::string& terms, const std::string& bearer) {
    LinkItem item = sumItem(index, terms, bearer);
    constexpr double size = 30;
    const int first = std::stoi(terms);
    std::vector<Figure> counters(std::min(first, item.value), disc(size, solid(colour::blue)));
    // `resize` fills just the places after the blue counters, so the second kind always comes
    // last.
    counters.resize(
        std::max(first, item.value),
        item.value > first
            ? disc(size, solid(colour::orange))
            : crossedOut(disc(size, {.fill = colour::white, .stroke = colour::grey, .width = 2})));
    item.face = column({item.face, grid(counters, 5, {4, 4})}, 0);
    return item;
}

// `sumItem` serves here for the index and the value; its written face is replaced.
LinkItem pictureItem(int index, const std::string& terms, const std::string& glyph, Arrangement arrangement) {
    LinkItem item = sumItem(index, terms);
    item.face = sumPicture(terms, glyph, glyph, arrangement);
    return item;
}

// The face stays while the value becomes the missing part: an item showing 3, with a `total` of
// 10, gets 7 and so links with one worth 7.
LinkItem completing(LinkItem item, int total) {
    item.value = total - item.value;
    return item;
}

// Takes two or three rows, none of them empty: the gap is divided by the number of rows less one,
// there are three colours, and each row's first plate is read.
LinkList addLinkRows(Page& page, const LinkQuestion& question, Rect room) {
    const std::vector<Color> colors{colour::blue, colour::orange, colour::green};
    const auto& rows = question.rows;
    std::vector<std::vector<Figure>> plates;
    double gap = room.height;
    // The heights of all rows must be known before the first is placed. A room 800 high with three
    // rows of 150 leaves 350, so two gaps of 175.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        plates.push_back(platesOf(rows[k], colors.at(k)));
        gap -= plates.back().front().size.height;
    }
    // The rows stand apart as far as they can, for the lines between them.
    gap /= static_cast<double>(rows.size() - 1);

    LinkList links;
    double top = room.y;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Size plate = plates[k].front().size;
        const auto middles =
            cells({room.x, top, room.width, plate.height}, static_cast<int>(rows[k].size()), 1);
        for (std::size_t n = 0; n < rows[k].size(); ++n) {
            page.add(anchored(plates[k][n].asClip(), plate, colors.at(k),
                              {.before = k > 0, .after = k + 1 < rows.size()})
                         .named(numbered(question.prefix, rows[k][n].index))
                         .at(middles[n]));
        }
        if (k == 0) {
            // Below and to the left of the first "out" dot, clear of its plate and of the lines that run
            // down, and steeper where the room's edge is near.
            constexpr double reach = 105;
            // The same spot where `anchored` puts the "out" dot of a `Down` item.
            const Point dot = middles[0] + Point{0, plate.height / 2 + dotOverhang};
            // Keeps the hand's middle at least 44 inside the room's left edge. Usually it stands
            // 100 to the left and 32 below, which is 105 away; a dot just 50 from the edge gives
            // -6 across and nearly 105 down.
            const double across = std::max(-100.0, room.x + 44 - dot.x);
            const Node hand = pointingHand(dot, {across, std::sqrt(reach * reach - across * across)});
            page.add(question.gated ? afterTheCrayon(hand) : hand);
        }
        top += plate.height + gap;
        if (k == 0) continue;
        // Each equal pair gives a link, so two items worth 7 above a single 7 make two links. An
        // item without an equal in the next row gets none.
        for (const LinkItem& upper : rows[k - 1]) {
            for (const LinkItem& lower : rows[k]) {
                if (upper.value == lower.value) links.emplace_back(upper.index, lower.index);
            }
        }
    }
    return links;
}

Moves linking(const LinkList& links, const std::string& prefix) {
    Moves moves;
    for (const auto& [from, to] : links)
        moves = moves + Moves{tap(outDot(prefix, from)), tap(inDot(prefix, to))};
    return moves;
}

// Records the lines as well as returning the taps. Wrong links go through `linking` instead, so
// that they are not kept on the page.
Moves joining(Page& page, const LinkList& links, const std::string& prefix) {
    for (const auto& [from, to] : links) page.joined.emplace_back(outDot(prefix, from), inDot(prefix, to));
    return linking(links, prefix);
}

// The rows come first, as `positionOf` looks up items already on the page. `opening` leads every
// trial, so that a gated page has its crayon taken before any link is made.
Page linkPage(const LinkQuestion& question) {
    Page page{.sentence = question.sentence};
    LinkList links = addLinkRows(page, question);
    const Moves opening = question.gated ? addGateCrayon(page) : Moves{};
    page.cheers(opening + joining(page, links, question.prefix));
    // A child taps the middles of the pictures rather than the dots.
    const auto middleOf = [&](int index) { return tap(page.positionOf(numbered(question.prefix, index))); };
    Moves onTheItems = opening;
    for (const auto& [from, to] : links) onTheItems = onTheItems + Moves{middleOf(from), middleOf(to)};
    page.cheers(onTheItems);

    // Exchanging the ends of two links of the same value would still be right, so a link of
    // another value is sought. With links worth 5, 5 and 7 the first and the third are exchanged.
    const auto other = std::ranges::find_if(links, [&](const auto& link) {
        return valueOf(question, link.first) != valueOf(question, links.front().first);
    });
    // When all links have one value, no exchange can be wrong, so the last link is left out
    // instead. There must be at least one link. `links` is changed in place, hence after both
    // solutions are made.
    if (other == links.end()) {
        links.pop_back();
    } else {
        std::swap(links.front().second, other->second);
    }
    page.fails(opening + linking(links, question.prefix));
    return page;
}

}  // namespace volume
