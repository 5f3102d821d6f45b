/*
 * Draws a number as tens and ones in several forms: stacked cubes, bundled pencils, trays of ten
 * and beads on wires. Division by ten gives the full groups and the remainder gives the loose
 * ones, or else a loop fills each group before it starts the next. Counts are taken to be zero or
 * more.
 */
#include "pages/Tens.h"

#include "pages/Dots.h"
#include "pages/NumberCards.h"

namespace volume {
namespace {

/// Cubes in stacks of `height`, built from the bottom up.
Figure cubes(int count, int height, Color color) {
    constexpr double side = 40;
    const Node cube =
        box({side, side}, {.fill = lighter(color, 0.25), .stroke = darker(color), .width = 3}, 6);
    // Stacks of ten overlap by a border's breadth and read as one rod; in lower stacks the cubes
    // stand apart and can be counted singly.
    const double gap = height == 10 ? -1 : 10;
    std::vector<Figure> stacks;
    for (int left = count; left > 0; left -= height) {
        // Each stack has the room of ten cubes, however few it holds, so that rods and loose cubes
        // stand on the same ground. Seven cubes at a height of 5 make stacks of 5 and 2.
        Figure stack = space({side, 10 * side});
        for (int k = 0; k < std::min(left, height); ++k) stack.add(cube, {0, 4.5 * side - k * (side + gap)});
        stacks.push_back(stack);
    }
    return row(stacks, 8);
}

}  // namespace

Node pencil(double width) {
    // One less on each side leaves room for the outline.
    const double half = width / 2 - 1;
    const Paint wood{.fill = colour::cream, .stroke = colour::brown, .width = 2};
    return Svg({width, 190})
        .polygon({{-half, -64}, {0, -92}, {half, -64}}, wood)
        .polygon({{-half / 2.5, -81}, {0, -92}, {half / 2.5, -81}}, {.fill = colour::ink})
        .rect({-half, -64, 2 * half, 156}, {.fill = colour::yellow, .stroke = colour::brown, .width = 2}, 2)
        .picture();
}

Figure pencilBundle() {
    // Ten pencils of 16 that overlap by 1 are 151 wide, so the band of 158 reaches just past them.
    // Band, disc and number are added in that order, each over the last.
    return row(std::vector<Figure>(10, pencil(16)), -1)
        .add(box({158, 26}, solid(colour::red), 6), {0, 20})
        .add(disc(64, {.fill = colour::white, .stroke = colour::red}), {0, 20})
        .add(label("10", 36), {0, 20});
}

Figure pencilBundles(int count) {
    return column({row(std::vector<Figure>(count / 10, pencilBundle()), 16),
                   row(std::vector<Figure>(count % 10, pencil(22)), 28)},
                  24);
}

Figure tensAndOnes(int count) {
    const auto place = [](const Figure& shown, const std::string& name, Color color, int digit) {
        return column({shown, label(name, 40, darker(color)), blank(digit)});
    };
    const int ones = count % 10;
    // 34 gives three rods and the digit 3, then four loose cubes and the digit 4.
    return row({place(cubes(count - ones, 10, colour::blue), "tens", colour::blue, count / 10),
                place(cubes(ones, 5, colour::orange), "ones", colour::orange, ones)},
               16);
}

Figure traysOfTen(const Things& things, double cell, int columns) {
    const auto places = cells(Rect::centred({5 * cell, 2 * cell}), 5, 2);
    std::vector<Figure> trays;
    for (int k = 0; k < things.count; ++k) {
        // The first thing of each ten opens its tray, so there is always a tray to add to: 23
        // things fill two and put 3 in a third.
        if (k % 10 == 0) trays.push_back(framed(countingFrame(10, 5, cell), solid(colour::brown), 8));
        trays.back().add(emoji(things.glyph, cell * 0.84), places[k % 10]);
    }
    return grid(trays, columns, {16, 16});
}

Figure abacus(int count, int wires, double bead) {
    const Size inside{bead * 11, bead * 1.2 * wires};
    Svg picture({inside.width + 32, inside.height + 40});
    picture.rect(Rect::centred({inside.width + 16, inside.height + 24}),
                 {.fill = colour::white, .stroke = colour::brown, .width = 14}, 16);
    // Carried from wire to wire: 23 puts 10, 10 and 3 beads on the first three and leaves the
    // others bare. The wires hold ten each, so `count` should be at most ten times `wires`.
    int left = count;
    for (const Point wire : cells(Rect::centred(inside), 1, wires)) {
        picture.polyline({{-inside.width / 2, wire.y}, {inside.width / 2, wire.y}}, pen(colour::grey, 4));
        for (int k = 0; k < 10 && left > 0; ++k, --left) {
            // The beads are pushed to the left, with the free length of wire at the right. The
            // colour changes after five, so that 7 reads as 5 and 2.
            picture.circle({bead * (k - 4.8), wire.y}, bead / 2 - 2,
                           solid(k < 5 ? colour::red : colour::yellow));
        }
    }
    return picture.picture();
}

}  // namespace volume
