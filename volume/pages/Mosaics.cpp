/*
 * Describes pictures as lists of coloured polygons, each with corners around its own middle and a
 * place in the picture. The same corners give the filled piece and its dashed outline, so a piece
 * laid at its tile's place covers the outline exactly. A tile's position in the list matters: it
 * sets the drawing order and picks the starting point in `assembling`.
 */
#include "pages/Mosaics.h"

#include <cmath>
#include <numbers>

namespace volume {

Node Tile::filled() const { return polygon(corners, solid(color)).at(place); }

Node Tile::outline() const {
    return polygon(corners,
                   {.fill = colour::white, .stroke = colour::ink, .width = 3, .opacity = 0.7, .dashed = true})
        .at(place);
}

Tile rectangleTile(Size size, Color color, Point place) {
    const Rect box = Rect::centred(size);
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
            color,
            place};
}

// A polygon of 48 corners, one each 7.5 degrees, so that code which works on `corners` needs no
// case for circles. A diameter of 96 starts at {48, 0}.
Tile roundTile(double diameter, Color color, Point place) {
    constexpr int sides = 48;
    Tile tile{.color = color, .place = place};
    for (int corner = 0; corner < sides; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / sides;
        tile.corners.push_back({diameter / 2 * std::cos(angle), diameter / 2 * std::sin(angle)});
    }
    return tile;
}

// The place is the middle of the bounding box, not the centroid: {380, 190} has its tip at {0,
// -95} and its base at y = 95.
Tile triangleTile(Size size, Color color, Point place) {
    const Rect box = Rect::centred(size);
    return {{{0, box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}, color, place};
}

// The wall precedes the door and the round window that lie on it. Parts meet by their numbers: the
// roof's base and the wall's top are both at y = -20, and wall, door and trunk all end at y = 280.
Mosaic houseMosaic() {
    return {rectangleTile({300, 300}, colour::yellow, {-120, 130}),
            triangleTile({380, 190}, colour::red, {-120, -115}),
            rectangleTile({90, 170}, colour::blue, {-185, 195}),
            roundTile(96, colour::purple, {-50, 80}),
            rectangleTile({56, 130}, colour::brown, {220, 215}),
            triangleTile({200, 260}, colour::green, {220, 20}),
            roundTile(130, colour::orange, {190, -230})};
}

// The sails stop 4 short of the mast on either side, at x = 14 and x = -14, and the mast's foot
// meets the hull's top at y = 135.
Mosaic boatMosaic() {
    return {{{{-220, -55}, {220, -55}, {140, 55}, {-140, 55}}, colour::brown, {0, 190}},
            {{{-90, -160}, {90, 160}, {-90, 160}}, colour::red, {104, -35}},
            {{{75, -120}, {75, 120}, {-75, 120}}, colour::yellow, {-89, 5}},
            rectangleTile({20, 390}, colour::grey, {0, -60}),
            {{{-45, -30}, {45, 0}, {-45, 30}}, colour::blue, {55, -228}}};
}

// The tail's tip touches the body's right corner at x = 140.
Mosaic fishMosaic() {
    return {{{{-190, 0}, {0, -150}, {190, 0}, {0, 150}}, colour::orange, {-50, 0}},
            {{{-65, 0}, {65, -110}, {65, 110}}, colour::purple, {205, 0}},
            roundTile(56, colour::blue, {-130, -10}),
            triangleTile({90, 80}, colour::teal, {-10, 40})};
}

Node filled(const Mosaic& mosaic) {
    Node picture = clip();
    for (const Tile& tile : mosaic) picture.children.push_back(tile.filled());
    return picture;
}

Node outlined(const Mosaic& mosaic) {
    Node picture = clip();
    for (const Tile& tile : mosaic) picture.children.push_back(tile.outline());
    return picture;
}

// There are seven starting points, enough for the house; a mosaic with more tiles makes `at`
// throw.
Node assembling(const Mosaic& mosaic) {
    const std::vector<Point> starts{{-700, 150}, {660, 200}, {-440, -170}, {500, -190},
                                    {-450, 230}, {770, -90}, {-740, -160}};
    std::vector<Journey> journeys;
    // `journeys.size()` is read before the new journey is added, so it is the index of the current
    // tile.
    for (const Tile& tile : mosaic)
        journeys.push_back({tile.filled(), starts.at(journeys.size()), tile.place});
    return gathering(journeys, outlined(mosaic));
}

}  // namespace volume
