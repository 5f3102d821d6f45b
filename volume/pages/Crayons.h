#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

namespace volume {

/// Puts the crayon `color0` in the tray, drawn in the colours that it will draw with. Nothing else on the
/// page reacts until it has been tapped, so a hand points at it, unless `pointedAt` is off for a page on
/// which something else is done first. Once taken, it shows as chosen for good. Gives the tap that takes it.
Moves addGateCrayon(Page& page, Point place = layout::tray.centre(),
                    const std::vector<Color>& colors = {colour::red}, bool pointedAt = true);

/// A hint at what is done once the crayon is taken, such as a hand at the first dot. The player tells the
/// page nothing of that tap, so the hint shows only after the crayon's own hand has pointed alone for a
/// while: the order of the two reads from the page.
Node afterTheCrayon(const Node& hint);

/// A crayon on a plate for each colour, named `prefix` and a number from 0, `gap` apart. The chosen one shows
/// frame 2.
Figure palette(const std::vector<Color>& colors, const std::string& prefix = "btnC", double gap = 24);

}  // namespace volume
