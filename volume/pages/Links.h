#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/Page.h"
#include "kit/Things.h"

// Pages on which things that belong together are joined by lines.
namespace volume {

/// One thing to link. Those that stand for the same number belong together.
struct LinkItem {
    int index = 0;  ///< The number in its name.
    Figure face;
    int value = 0;
};

/// An item that shows a number or a sum, such as "7" or "9 - 2", and stands for what that comes to.
/// `bearer` is an emoji of `bearerSize` that carries it.
LinkItem sumItem(int index, const std::string& terms, const std::string& bearer = {}, double bearerSize = 96);
/// As `sumItem`, above counters by which the sum can be worked out.
LinkItem countedItem(int index, const std::string& terms, const std::string& bearer = {});
/// An item that shows the sum `terms` in things, or just so many things.
LinkItem pictureItem(int index, const std::string& terms, const std::string& glyph,
                     Arrangement arrangement = {});
/// The same item, but belonging with the one that makes it up to `total`.
LinkItem completing(LinkItem item, int total);

/// Which neighbours of an item are to be linked to it: those of the row before it, after it, or both.
struct Neighbours {
    bool before = false;
    bool after = false;
};
/// Down: the item before is above, the one after below. Across: before is to the left, after to the right.
enum class Direction { Down, Across };

/// How far the middle of an item's dot lies beyond its edge, so that a line from it starts clear of the item.
inline constexpr double dotOverhang = 20;
/// A tap anywhere on `item` links it, and it gets a dot at each edge that faces a neighbour, "in" before it
/// and "out" after it. The player draws a link's line between the two dots that face each other, wherever
/// the child taps, so that it runs clear of the pictures.
Node anchored(const Node& item, Size size, Color color, Neighbours neighbours,
              Direction direction = Direction::Down);
/// A hand that shows where the first line starts, at `target`. It stands at `target + from`, turned towards
/// it, and nudges it.
Node pointingHand(Point target, Point from);

struct LinkQuestion {
    std::string sentence;
    /// Two or three rows, from the top. Items of neighbouring rows that have the same value are linked.
    std::vector<std::vector<LinkItem>> rows;
    bool gated = false;  ///< Whether the crayon must be taken first.
    std::string prefix = "btn";
};

/// Pairs of item indexes.
using LinkList = std::vector<std::pair<int, int>>;

/// Spreads the rows over `room`, each item on a plate, and gives the links that solve them, each from the
/// item in the upper row. A hand points at the first item's dot.
LinkList addLinkRows(Page& page, const LinkQuestion& question, Rect room = layout::work);
/// Taps the "out" dot of each link's first item, and the "in" dot of its second.
Moves linking(const LinkList& links, const std::string& prefix = "btn");
/// The moves that solve `page` by drawing these links, which it keeps as the lines to measure.
Moves joining(Page& page, const LinkList& links, const std::string& prefix = "btn");

/// A judged page. Its near miss exchanges the ends of two links.
Page linkPage(const LinkQuestion& question);

}  // namespace volume
