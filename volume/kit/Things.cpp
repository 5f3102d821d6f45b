/*
 * Draws counted things as emoji in rows, and a crayon. Both group functions lay their figures out
 * with the same gap, and group() leans on crossedOut() for the things that are gone.
 */
#include "kit/Things.h"

namespace volume {
namespace {

constexpr Size gapBetweenThings{6, 6};

}  // namespace

// `gone` must lie between 0 and the count, since a negative difference would become a huge size.
// With 5 things and 2 gone, three plain ones are made and resize() adds two crossed ones at the
// end.
Figure group(const Things& things, Arrangement arrangement, int gone) {
    const Node one = emoji(things.glyph, arrangement.size);
    std::vector<Figure> all(static_cast<std::size_t>(things.count - gone), one);
    all.resize(static_cast<std::size_t>(things.count), crossedOut(one));
    return grid(all, arrangement.perRow, gapBetweenThings);
}

Figure mixedGroup(const std::vector<Things>& kinds, Arrangement arrangement) {
    std::vector<Figure> all;
    for (const Things& things : kinds) {
        all.insert(all.end(), static_cast<std::size_t>(things.count), emoji(things.glyph, arrangement.size));
    }
    return grid(all, arrangement.perRow, gapBetweenThings);
}

Node crossedOut(const Node& thing) {
    const Size size = thing.extent();
    const double reach = 0.36 * size.width;
    // A white edge keeps the cross plain on red and dark things too.
    const Paint edge = pen(colour::white, size.width / 7);
    const Paint stroke = pen(darker(colour::red, 0.1), size.width / 14);
    Svg cross(size);
    // The wide white edge goes first, so that the red stroke lies on top: 20 and 10 wide for a
    // thing of 140.
    for (const Paint& paint : {edge, stroke}) {
        cross.polyline({{-reach, -reach}, {reach, reach}}, paint)
            .polyline({{-reach, reach}, {reach, -reach}}, paint);
    }
    // The thing is moved to the middle to meet the cross, and the whole then takes over its old
    // position.
    return clip({thing.at({}).faded(0.75), cross.picture()}).at(thing.position());
}

// Drawn lying flat with its point at the left; the turned group brings the point to the lower
// left.
Node crayon(Color color, double length) {
    return Svg({110, 110})
        .markup(R"svg(<g transform="rotate(-45)">)svg")
        .polygon({{-62, 0}, {-34, -15}, {-34, 15}}, solid(color))
        .rect({-34, -17, 88, 34}, solid(color), 5)
        .rect({-18, -15, 56, 30}, {.fill = lighter(color, 0.55)})
        .ellipse({10, 0}, {34, 16}, {.fill = color})
        .markup("</g>")
        .picture()
        .scaled(length / 130);
}

}  // namespace volume
