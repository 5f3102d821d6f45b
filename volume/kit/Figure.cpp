/*
 * Composes figures into rows, columns, grids and plates. The layouts first work out the whole
 * size, start from an empty figure of that size, and then add the members at places measured from
 * the middle. Adding shifts parts and blanks but leaves the size alone, so the size has to be
 * right beforehand.
 */
#include "kit/Figure.h"

#include <algorithm>

namespace volume {
namespace {

/// Lays figures one after another along the axis that `length` and `coordinate` name.
Figure lined(const std::vector<Figure>& figures, double gap, double Size::*length,
             double Point::*coordinate) {
    // This sets the size across the axis. The length along it is replaced next, starting at minus
    // one gap because the loop adds a gap for every figure, one more than lies between them.
    Figure whole = space(largest(figures));
    whole.size.*length = figures.empty() ? 0 : -gap;
    for (const Figure& figure : figures) whole.size.*length += figure.size.*length + gap;

    // Widths of 100 and 60 with a gap of 12 make 172, so the edge starts at -86 and the middles
    // fall at -36 and 56.
    double edge = -(whole.size.*length) / 2;
    for (const Figure& figure : figures) {
        Point middle;
        middle.*coordinate = edge + figure.size.*length / 2;
        whole.add(figure, middle);
        edge += figure.size.*length + gap;
    }
    return whole;
}

}  // namespace

// The extra clip makes the node's own offset count, since `extent` leaves out the position of the
// node it is called on. A node 40 wide at x = 30 takes 100, which keeps (0, 0) in the middle.
Figure::Figure(const Node& node) : size(clip({node}).extent()), parts{node} {}

Figure& Figure::add(const Figure& other, Point place) {
    for (const Node& part : other.parts) parts.push_back(part.at(part.position() + place));
    for (Blank blank : other.blanks) {
        blank.place = blank.place + place;
        blanks.push_back(blank);
    }
    return *this;
}

Figure space(Size size) {
    Figure empty;
    empty.size = size;
    return empty;
}

// A figure larger than `room` in one direction keeps its own size there.
Figure padded(const Figure& figure, Size room) { return space(largest({figure, space(room)})).add(figure); }

Figure row(const std::vector<Figure>& figures, double gap) {
    return lined(figures, gap, &Size::width, &Point::x);
}

Figure column(const std::vector<Figure>& figures, double gap) {
    return lined(figures, gap, &Size::height, &Point::y);
}

Figure grid(const std::vector<Figure>& figures, int columns, Size gap) {
    if (figures.empty()) return {};
    const int count = static_cast<int>(figures.size());
    // Fewer figures than columns make a narrower grid, without empty columns. `columns` must be at
    // least 1, as it divides below. Rows round up: 5 figures in 3 columns need 2.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const Size cell = largest(figures);
    // Here every cell carries a full gap, half on either side, and the figure's size then drops
    // the outer halves. Three cells 100 wide with gaps of 24 span 372, have middles at -124, 0 and
    // 124, and take up 348.
    const Size withGaps{(cell.width + gap.width) * columns, (cell.height + gap.height) * rows};

    Figure whole = space({withGaps.width - gap.width, withGaps.height - gap.height});
    const auto middles = cells(Rect::centred(withGaps), columns, rows);
    for (std::size_t k = 0; k < figures.size(); ++k) whole.add(figures[k], middles[k]);
    return whole;
}

Figure framed(const Figure& figure, const Paint& paint, double margin) {
    // The plate comes first so that the figure lies over it, and the result has the plate's size,
    // margins included.
    return Figure(box({figure.size.width + 2 * margin, figure.size.height + 2 * margin}, paint)).add(figure);
}

std::vector<Figure> onPlates(const std::vector<Figure>& figures, double margin) {
    const Paint plate{.fill = colour::mist, .stroke = lighter(colour::grey, 0.55), .width = 3};
    const Size room = largest(figures);
    std::vector<Figure> plated;
    plated.reserve(figures.size());
    // Padding to the common room before framing is what makes the plates equal.
    for (const Figure& figure : figures) plated.push_back(framed(padded(figure, room), plate, margin));
    return plated;
}

std::vector<Point> cells(Rect area, int columns, int rows) {
    std::vector<Point> middles;
    for (int down = 0; down < rows; ++down) {
        for (int across = 0; across < columns; ++across) {
            middles.push_back(
                {area.x + area.width * (across + 0.5) / columns, area.y + area.height * (down + 0.5) / rows});
        }
    }
    return middles;
}

// Width and height are compared separately, so the result may match none of the figures.
Size largest(const std::vector<Figure>& figures) {
    Size room;
    for (const Figure& figure : figures) {
        room = {std::max(room.width, figure.size.width), std::max(room.height, figure.size.height)};
    }
    return room;
}

}  // namespace volume
