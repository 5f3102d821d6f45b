#pragma once

#include <vector>

#include "kit/Things.h"
#include "pages/NumberCards.h"

// Pictures of sums, with blanks for their numbers in reading order.
namespace volume {

/// Two groups, each above its own box, so that there is only one way round: "[3] + [2] = [5]".
/// Between groups too wide for the plus to lie midway between their boxes, it lies between the groups.
Figure adding(const Things& first, const Things& second, Arrangement arrangement = {});

/// A picture, and how many it shows.
struct Counted {
    Figure picture;
    int count = 0;
    /// The edge of its box, which may take the picture's colour to show which box counts it.
    Color edge = colour::blue;
};

/// The same for any two pictures.
Figure adding(const Counted& first, const Counted& second);
/// The same on one line, each box beside its group.
Figure addingInLine(const Things& first, const Things& second, Arrangement arrangement = {});
/// Two kinds in pens side by side, above "[3] + [5] = [8]": no box lies beside either kind, so that the sum
/// may take them in either order.
Figure addingEitherWay(const Things& first, const Things& second, double size);
/// "[2] + [6] = 8" above "[6] + [2] = 8". With `askTotal` the total is a blank too.
Figure bothWays(int first, int second, bool askTotal = false);

/// A group with `gone` crossed out, above "[5] - [2] = [3]".
Figure takingAway(const Things& all, int gone, Arrangement arrangement = {});

/// Two kinds of things side by side, each in its own pen and in two rows at most, so that they stay large.
Figure penPerKind(const Things& first, const Things& second, double size);
/// The same, above a take-away of each kind. Nothing marks which kind each of them takes away, so that they
/// may come in either order.
Figure takingEachAway(const Things& first, const Things& second, double size);
/// Two kinds of things mixed in one pen, in two rows at most: the whole that a take-away starts from.
Figure bothInOnePen(const Things& first, const Things& second, double size);
/// `picture` above a take-away of each kind, in either order.
Figure takingEachAway(const Figure& picture, const Things& first, const Things& second);
/// Both kinds in one pen above one take-away, "[7] - [4] = [3]", which may take away either kind: nothing is
/// crossed out.
Figure takingOneKindAway(const Things& first, const Things& second, double size);

/// What `terms` begins with, such as "3 + 4" or "7 - [2]", in things: `glyph` with `added`, or some crossed
/// out.
Figure sumPicture(const std::string& terms, const std::string& glyph, const std::string& added,
                  Arrangement arrangement);
/// Each number sentence on a plate beneath its picture.
Figure picturedSums(const std::vector<std::string>& sentences, const std::string& glyph,
                    const std::string& added, Arrangement arrangement = {}, int columns = 3);

/// A number bond of blanks, with a group above the box of each part.
Figure parting(const Things& first, const Things& second, Arrangement arrangement = {});

/// A number bond: `whole` above, joined by lines to its two parts. Each may be a blank, a numeral or a
/// picture.
Figure bond(const Figure& whole, const Figure& left, const Figure& right);

/// A number that is given, in a disc as large as a blank.
Figure given(int number);

/// Things in a pen of their own, so that they read as one group.
Figure penned(const Figure& things, Color color = colour::green);

/// Questions side by side and row by row, each on its plate.
Figure sheet(const std::vector<Figure>& questions, int columns, double margin = 16);
/// Three that are too wide for one row: two above, and the third in the middle below.
Figure sheetOfThree(const Figure& first, const Figure& second, const Figure& third);

}  // namespace volume
