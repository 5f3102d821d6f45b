#pragma once

#include <vector>

#include "pages/Stories.h"

// Pictures that are made of plain shapes.
namespace volume {

/// One shape of a picture, with its corners around its own middle.
struct Tile {
    std::vector<Point> corners;
    Color color = colour::red;
    Point place;

    Node filled() const;
    Node outline() const;
};
using Mosaic = std::vector<Tile>;

Tile rectangleTile(Size size, Color color, Point place = {});
Tile roundTile(double diameter, Color color, Point place = {});
/// Its point is up.
Tile triangleTile(Size size, Color color, Point place = {});

/// Seven shapes.
Mosaic houseMosaic();
Mosaic boatMosaic();
Mosaic fishMosaic();

Node filled(const Mosaic& mosaic);
Node outlined(const Mosaic& mosaic);
/// The shapes lie to both sides, and fly onto their outlines.
Node assembling(const Mosaic& mosaic);

}  // namespace volume
