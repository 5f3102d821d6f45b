#pragma once

#include <vector>

#include "kit/Things.h"
#include "pages/NumberCards.h"

// Pictures of sums, with blanks for their numbers in reading order.
namespace volume {

/// Two groups, each above its own box, so that there is only one way round: "[3] + [2] = [5]".
Figure adding(const Things& first, const Things& second, Arrangement arrangement = {});

/// A group with `gone` crossed out, above "[5] - [2] = [3]".
Figure takingAway(const Things& all, int gone, Arrangement arrangement = {});

/// A number bond: `whole` above, joined by lines to its two parts. Each may be a blank, a numeral or a picture.
Figure bond(const Figure& whole, const Figure& left, const Figure& right);

/// A number that is given, in a disc as large as a blank.
Figure given(int number);

/// Things in a pen of their own, so that they read as one group.
Figure penned(const Figure& things, Color color = colour::green);

/// Questions side by side and row by row, each on its plate.
Figure sheet(const std::vector<Figure>& questions, int columns);

}  // namespace volume
