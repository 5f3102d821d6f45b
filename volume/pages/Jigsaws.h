#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "pages/Mosaics.h"

// Pages on which shapes are dragged onto the outlines of a picture.
namespace volume {

struct Jigsaw {
    std::string sentence;
    Mosaic mosaic;
    /// The pieces are named this and a number from `first`; the outlines "area" and a number from 0.
    std::string prefix = "mc";
    int first = 0;
    /// What one tap on the rotate button turns, in degrees; 0 for a page without the button.
    double step = 0;
    /// How many taps the piece of each index needs.
    std::map<int, int> turns;
    /// One more piece, which has no outline.
    std::optional<Node> guest;
};

/// Free play.
Page buildingPage(const Jigsaw& jigsaw);

/// Judged, by where the pieces lie and not by how they are turned. Each of `alsoRight` and `lookAlikes` gives
/// every piece's outline.
Page jigsawPage(const Jigsaw& jigsaw, const std::vector<std::vector<int>>& alsoRight,
                const std::vector<std::vector<int>>& lookAlikes);

/// A house with two square windows, two triangles and two rectangles. Either pair fills either window.
Page twoWindowsPage(const std::string& sentence);

}  // namespace volume
