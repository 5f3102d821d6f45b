/*
 * Builds pages on which number cards are laid along a winding way. Both page functions turn their
 * numbers into a list of stops, either blanks or printed numbers, and `trail` draws the way with a
 * traveller at its start and a seat under each stop. The stops are added in the order of the way,
 * so the blanks reach `cardPage` in that order too, and it adds the cards and the trials.
 */
#include "pages/NumberTrails.h"

#include <algorithm>
#include <cmath>

namespace volume {
namespace {

constexpr Size trailSize{1780, 600};

Color rainbow(int step) {
    const std::vector<Color> colors{colour::green, colour::teal,   colour::blue,  colour::purple,
                                    colour::pink,  colour::orange, colour::yellow};
    // Colours repeat after seven steps. Seats count from 1, so the first is teal and the seventh
    // green.
    return lighter(colors[step % colors.size()], 0.3);
}

Node seat(TrailLook look, int step) {
    const Paint paint = solid(rainbow(step));
    if (look == TrailLook::Stars) return polygon(starCorners(98, 68), solid(colour::yellow));
    if (look == TrailLook::GlowWorm) {
        return Svg({190, 200})
            .path("M-30 70 V94 H-44 M30 70 V94 H16", pen(colour::ink, 8))
            .ellipse({}, {180, 160}, paint)
            .picture();
    }
    // The wall reaches from -66 to 104 and the door starts at 60, so a box of 100 in the middle,
    // which ends at 50, leaves the door in sight.
    return Svg({180, 290})
        .rect({-70, -66, 140, 170}, paint, 4)
        .rect({-18, 60, 36, 44}, solid(colour::brown), 4)
        .polygon({{-86, -64}, {0, -136}, {86, -64}}, solid(colour::red))
        .picture();
}

Node traveller(TrailLook look) {
    if (look == TrailLook::Stars) return emoji("🚀", 150).turned(45);
    if (look == TrailLook::Houses) return emoji("🚚", 160).mirrored();
    return Svg({200, 220})
        .path("M-28 -66 L-46 -94 M28 -66 L46 -94", pen(colour::ink))
        .circle({-46, -94}, 12, solid(colour::yellow))
        .circle({46, -94}, 12, solid(colour::yellow))
        .ellipse({0, 4}, {184, 164}, solid(colour::green))
        .circle({-32, -16}, 22, {.fill = colour::white})
        .circle({32, -16}, 22, {.fill = colour::white})
        .circle({-26, -14}, 11, {.fill = colour::ink})
        .circle({38, -14}, 11, {.fill = colour::ink})
        .path("M-38 30 Q0 68 38 30", pen(colour::ink, 7))
        .picture();
}

/// The traveller and then `stops`, along a way that turns back at the end of each row.
Figure trail(TrailLook look, const std::vector<Figure>& stops) {
    // The traveller takes the first cell. Ten stops make 11 places, which in 3 rows need 4
    // columns.
    const int count = static_cast<int>(stops.size()) + 1;
    const int rows = look == TrailLook::Houses ? 2 : 3;
    const int columns = (count + rows - 1) / rows;
    auto places = cells(Rect::centred({trailSize.width - 100, trailSize.height}), columns, rows);
    // Turns every second row round, so that the last place of a row and the first of the next are
    // in the same column.
    for (auto first = places.begin() + columns; first < places.end(); first += 2 * columns)
        std::reverse(first, first + columns);

    const Paint way = pen(lighter(look == TrailLook::GlowWorm ? colour::green : colour::grey, 0.6), 64);
    Svg ground(trailSize);
    for (int k = 1; k < count; ++k) {
        const Point from = places[k - 1];
        const Point to = places[k];
        // Within a row both control points lie on the row itself, which gives a straight line. At
        // a turn both lie at 892 on the side of `from`, and the curve swings out: between two
        // places at x = 630 its middle is at (2 * 630 + 6 * 892) / 8 = 826.5.
        const double bulge = k % columns != 0 ? from.x : std::copysign(trailSize.width / 2 + 2, from.x);
        ground.path("M" + decimal(from.x) + ' ' + decimal(from.y) + " C" + decimal(bulge) + ' ' +
                        decimal(from.y) + ' ' + decimal(bulge) + ' ' + decimal(to.y) + ' ' + decimal(to.x) +
                        ' ' + decimal(to.y),
                    way);
    }
    Figure whole = ground.picture();
    whole.add(traveller(look), places.front());
    for (int k = 1; k < count; ++k) whole.add(seat(look, k), places[k]).add(stops[k - 1], places[k]);
    // The pointers are added after all the seats, so that no seat is drawn over one. At a turn the
    // pointer sits at 850, on the bend, and points down.
    for (int k = 1; k < count; ++k) {
        const Point from = places[k - 1];
        const bool turns = k % columns == 0;
        const double x = turns ? std::copysign(trailSize.width / 2 - 40, from.x) : (from.x + places[k].x) / 2;
        const Node pointer = polygon({{-9, -14}, {11, 0}, {-9, 14}}, {.fill = colour::ink});
        whole.add(pointer.turned(turns                  ? 90
                                 : from.x < places[k].x ? 0
                                                        : 180),
                  {x, (from.y + places[k].y) / 2});
    }
    return whole;
}

}  // namespace

// `numbers` needs at least six entries, in any order: their order names the cards, while the boxes
// take them sorted. Since each card is also an answer, the near miss leaves the largest number's
// box empty.
Page orderingPage(const std::string& sentence, TrailLook look, const std::vector<int>& numbers) {
    Board rising = numbers;
    std::ranges::sort(rising);
    std::vector<Figure> stops;
    stops.reserve(rising.size());
    for (const int number : rising) stops.push_back(blank(number));

    Board exchanged = rising;
    // Two neighbours in the middle change places, so 1 to 10 ends as 1, 2, 3, 4, 6, 5, 7 and so
    // on. They must differ, or this board would be the solution and yet be expected to fail.
    std::swap(exchanged[4], exchanged[5]);
    return cardPage({.sentence = sentence,
                     .figure = trail(look, stops),
                     .cards = {.numbers = numbers, .room = doubleTray, .shuffled = true},
                     .lookAlikes = {exchanged}});
}

// The way follows `numbers` as given, without sorting. Each missing number must occur in it once,
// since its position in `missing` is the index of its area.
Page missingNumbersPage(const std::string& sentence, TrailLook look, const std::vector<int>& numbers,
                        const std::vector<int>& missing) {
    // The printed numbers get cards as well, so the tray doesn't give away which are missing.
    Cards cards{.numbers = numbers, .room = doubleTray, .shuffled = true};
    std::vector<Figure> stops;
    for (const int number : numbers) {
        const auto gap = std::ranges::find(missing, number);
        if (gap == missing.end()) {
            stops.push_back(
                Figure(box({100, 92}, {.fill = colour::white}, 12)).add(label(std::to_string(number))));
        } else {
            stops.push_back(blank(number));
            // With 1 to 5 on the way and 4, 2 missing, the blank for 2 comes first but is area 1,
            // and the one for 4 is area 0.
            cards.areaOrder.push_back(static_cast<int>(gap - missing.begin()));
        }
    }
    return cardPage({.sentence = sentence, .figure = trail(look, stops), .cards = cards});
}

}  // namespace volume
