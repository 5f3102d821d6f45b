#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

// Pages on which fifty numbered points are joined into a picture.
namespace volume {

/// A picture about the middle of the board, whose outline is left to the child.
struct DotPicture {
    /// The outline, clockwise from the first point to the last. Each corner is a point, and the other points
    /// are spread between them.
    std::vector<Point> corners;
    Node details;  ///< What is drawn from the start, among it what joins the last point to the first.
    Point hand;    ///< Where a hand stands that points at the first point, from that point.
};

DotPicture dottedRocket();
DotPicture dottedBat();

/// With `paints`, a pot of each stands in the tray and fills the picture with its colour.
Page dotToDotPage(const std::string& sentence, const DotPicture& picture,
                  const std::vector<Color>& paints = {});

}  // namespace volume
