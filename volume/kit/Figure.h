#pragma once

#include <vector>

#include "kit/Svg.h"

namespace volume {

/// An empty box for a number card, and the number that belongs in it.
struct Blank {
    Point place;
    int answer = 0;
    /// The box's dashed edge: the colour of the things that it counts, where that tells boxes apart.
    Color edge = colour::blue;
};

/// Things laid out around (0, 0), and the room that they take. Figures combine without overlapping, and stay
/// flat: once on a page, every part is a child of the root, where the player finds it by name.
struct Figure {
    Size size;
    std::vector<Node> parts;
    std::vector<Blank> blanks;  ///< In the order they were combined.

    Figure() = default;
    /// Any node serves as a figure.
    Figure(const Node& node);

    /// Lays `other` over this figure with its middle at `place`. The size stays.
    Figure& add(const Figure& other, Point place = {});
    /// The parts as one clip, for a thing that is moved or tapped whole.
    Node asClip() const { return clip(parts); }
};

Figure space(Size size);
/// `figure` in the middle of at least this much room.
Figure padded(const Figure& figure, Size room);
Figure row(const std::vector<Figure>& figures, double gap = 12);
Figure column(const std::vector<Figure>& figures, double gap = 12);
/// Row by row, in cells of one size. A last row that is short begins at the left.
Figure grid(const std::vector<Figure>& figures, int columns, Size gap = {24, 24});
/// `figure` on a rounded plate.
Figure framed(const Figure& figure, const Paint& paint, double margin = 16);
/// Each on a pale plate, all of the same size.
std::vector<Figure> onPlates(const std::vector<Figure>& figures, double margin = 16);

/// The middles of the cells of `area`, row by row.
std::vector<Point> cells(Rect area, int columns, int rows);
/// The size of the widest and of the tallest.
Size largest(const std::vector<Figure>& figures);

}  // namespace volume
