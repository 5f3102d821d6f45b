/*
 * Draws numbers as dots: loose rows, die faces, and frames of cells that are empty or partly
 * filled. The filled figures share one dot, whose edge is a darker shade of its colour, and the
 * ten frame lays its dots over the empty counting frame.
 */
#include "pages/Dots.h"

namespace volume {
namespace {

Node dot(Color color, double size) {
    return disc(size, {.fill = color, .stroke = darker(color), .width = 2});
}

}  // namespace

Figure dots(const Dots& run, int perRow, double size) {
    return grid(std::vector<Figure>(run.count, dot(run.color, size)), perRow, {4, 4});
}

Figure pips(int count, Color color, double side) {
    Figure face = box({side, side}, {.fill = colour::white, .stroke = colour::ink}, side / 6);
    const Node pip = dot(color, side / 4.4);
    // An odd count has a pip in the middle, and the rest come in pairs opposite each other.
    if (count % 2 == 1) face.add(pip);
    const double reach = side * 0.27;
    // Both diagonals come first and the middle of the sides last, so 4 fills the corners and 6
    // adds the sides. A fourth pair, from 8 on, makes `at` throw.
    const std::vector<Point> opposites{{-reach, reach}, {reach, reach}, {reach, 0}};
    for (int pair = 0; pair < count / 2; ++pair)
        face.add(pip, opposites.at(pair)).add(pip, Point{} - opposites.at(pair));
    return face;
}

Node countingFrame(int places, int perRow, double cell) {
    // Whole rows only: `places` should be a multiple of `perRow`, as a remainder gets no cells.
    const int rows = places / perRow;
    const Size size{cell * perRow, cell * rows};
    // The 4 extra leave 2 on each side for the outer half of the lines, which are 3 wide.
    Svg frame({size.width + 4, size.height + 4});
    for (const Point middle : cells(Rect::centred(size), perRow, rows)) {
        frame.rect({middle.x - cell / 2, middle.y - cell / 2, cell, cell},
                   {.fill = colour::white, .stroke = colour::grey, .width = 3});
    }
    return frame.picture();
}

Figure tenFrame(const std::vector<Dots>& runs, double cell) {
    Figure frame = countingFrame(10, 5, cell);
    const auto places = cells(Rect::centred({5 * cell, 2 * cell}), 5, 2);
    // Not reset between runs: runs of 4 and 3 take places 0 to 3 and 4 to 6. An eleventh dot makes
    // `at` throw.
    std::size_t filled = 0;
    for (const Dots& run : runs) {
        for (int k = 0; k < run.count; ++k) frame.add(dot(run.color, cell * 0.74), places.at(filled++));
    }
    return frame;
}

}  // namespace volume
