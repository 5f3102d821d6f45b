/*
 * Draws sums, take-aways and number bonds as pictures joined to boxes for the numbers. The public
 * functions turn `Things` into groups, mostly put them in pens, and set them beside or above boxes
 * or a number sentence; `addingBeneath` does the exact placing for both forms of `adding`.
 * Sentences are passed on as text in which square brackets mark the numbers to be filled in, and
 * `sumPicture` reads such text back to draw it. Figures are placed by their middles, so offsets
 * run from the middle of the whole, with y growing downwards.
 */
#include "pages/Sums.h"

#include <algorithm>
#include <sstream>

namespace volume {

namespace {

// The brackets make a blank of the number in `numberSentence`.
std::string asked(int number) { return '[' + std::to_string(number) + ']'; }

/// Two pictures in pens of one height.
std::pair<Figure, Figure> pennedApart(const Figure& one, const Figure& other) {
    // The padding goes on before the pens, so that both pens come out as high as the taller
    // picture needs; the width of 0 asks for no extra width.
    const Size room{0, largest({one, other}).height};
    return {penned(padded(one, room), colour::green), penned(padded(other, room), colour::orange)};
}

Figure takeAwaySentence(int all, int gone) {
    return numberSentence(asked(all) + " - " + asked(gone) + " = " + asked(all - gone));
}

/// Each box beneath its picture, the total's box beyond the second picture, and each sign midway between the
/// boxes that it joins.
Figure addingBeneath(const Figure& left, int first, const Figure& right, int second,
                     Color firstEdge = colour::blue, Color secondEdge = colour::blue) {
    constexpr double gap = 24;
    const Figure plus = symbol("+");
    const Figure equals = symbol("=");
    const Size box = blank(0).size;
    // A column is as wide as its picture or its box, whichever is wider, so that a narrow picture
    // cannot pull two boxes together.
    const double leftHalf = std::max(left.size.width, box.width) / 2;
    const double rightHalf = std::max(right.size.width, box.width) / 2;
    // From the middle of the left column to that of the right. If boxes and pictures are 100 wide
    // and the plus is 30, the columns need 124 but the boxes with the plus need 154, which leaves
    // 12 on either side of the plus.
    const double apart = std::max(leftHalf + gap + rightHalf, box.width + plus.size.width + gap);
    // The same from the right column to the total's box, which has no picture above it.
    const double beyond = std::max(rightHalf + gap + box.width / 2, box.width + equals.size.width + gap);
    const double pictures = largest({left, right}).height;
    // Under wide groups a plus midway between the boxes would float far from both: it stands between the
    // groups instead, which then read as the sum, and each part's box stays beneath its own group, so that
    // a child who writes each count beneath its picture writes the sum in its order.
    constexpr double widestGap = 100;
    // What is left here is the free space on both sides of a sign together. With a box of 100 and
    // a plus of 30, pictures 400 wide stand 424 apart and leave 294, more than 200, so the plus
    // moves up; pictures 300 wide leave 194, and it stays below.
    if (std::max(apart - plus.size.width, beyond - equals.size.width) - box.width > 2 * widestGap) {
        constexpr double tight = 4;
        const Figure groups = row({left, plus, right}, 2 * gap);
        // Middles of the two groups, measured from the middle of their row: in a row 900 wide with
        // groups of 400 they lie at -250 and 250.
        const double firstAt = (left.size.width - groups.size.width) / 2;
        const double secondAt = (groups.size.width - right.size.width) / 2;
        const Figure rest = row({colouredBlank(second, secondEdge), equals, blank(first + second)}, tight);
        // The second box is the first thing in `rest`, so the row is moved until that box lies
        // beneath the middle of the right group.
        const double restAt = secondAt - box.width / 2 + rest.size.width / 2;
        // The boxes may stick out beyond the groups, so the true left and right ends are found and
        // everything is shifted to the middle between them. With the groups from -450 to 450 and
        // `rest` ending at 500, the whole is 950 wide and the shift is -25.
        const double from = std::min(-groups.size.width / 2, firstAt - box.width / 2);
        const double to = std::max(groups.size.width / 2, restAt + rest.size.width / 2);
        const double shift = -(from + to) / 2;
        Figure whole = space({to - from, groups.size.height + 12 + box.height});
        const double boxesAt = (whole.size.height - box.height) / 2;
        whole.add(groups, {shift, (groups.size.height - whole.size.height) / 2});
        // The blanks are added as first, second and total here as well as below, which keeps them
        // in reading order.
        whole.add(colouredBlank(first, firstEdge), {firstAt + shift, boxesAt});
        return whole.add(rest, {restAt + shift, boxesAt});
    }

    Figure whole = space({leftHalf + apart + beyond + box.width / 2, pictures + 12 + box.height});
    // The pictures share the upper band and the boxes the lower, with 12 between them; both rows
    // start from the same x, which keeps each box beneath its picture.
    const Point leftAt{leftHalf - whole.size.width / 2, (pictures - whole.size.height) / 2};
    const Point boxes{leftAt.x, (whole.size.height - box.height) / 2};
    whole.add(left, leftAt).add(right, leftAt + Point{apart, 0});
    whole.add(colouredBlank(first, firstEdge), boxes).add(plus, boxes + Point{apart / 2, 0});
    whole.add(colouredBlank(second, secondEdge), boxes + Point{apart, 0})
        .add(equals, boxes + Point{apart + beyond / 2, 0});
    return whole.add(blank(first + second), boxes + Point{apart + beyond, 0});
}

}  // namespace

Figure adding(const Things& first, const Things& second, Arrangement arrangement) {
    const auto [left, right] = pennedApart(group(first, arrangement), group(second, arrangement));
    return addingBeneath(left, first.count, right, second.count);
}

Figure adding(const Counted& first, const Counted& second) {
    // These pictures get no pens here: the caller's picture is used as it is, and the colour of
    // the box's edge can link the two.
    return addingBeneath(first.picture, first.count, second.picture, second.count, first.edge, second.edge);
}

Figure addingInLine(const Things& first, const Things& second, Arrangement arrangement) {
    // The box goes inside the pen with its group, so that it is plain which group it counts.
    const auto [left, right] = pennedApart(row({group(first, arrangement), blank(first.count)}),
                                           row({group(second, arrangement), blank(second.count)}));
    return row({left, symbol("+"), right, symbol("="), blank(first.count + second.count)}, 6);
}

Figure addingEitherWay(const Things& first, const Things& second, double size) {
    return column(
        {penPerKind(first, second, size), numberSentence(asked(first.count) + " + " + asked(second.count) +
                                                         " = " + asked(first.count + second.count))});
}

Figure bothWays(int first, int second, bool askTotal) {
    const std::string total = " = " + (askTotal ? asked(first + second) : std::to_string(first + second));
    return column({numberSentence(asked(first) + " + " + asked(second) + total),
                   numberSentence(asked(second) + " + " + asked(first) + total)});
}

Figure takingAway(const Things& all, int gone, Arrangement arrangement) {
    return column({penned(group(all, arrangement, gone)), takeAwaySentence(all.count, gone)});
}

Figure penPerKind(const Things& first, const Things& second, double size) {
    const auto inTwoRows = [&](const Things& things) {
        // Half the count, rounded up, gives two rows at most: 7 things stand as 4 and 3. Each kind
        // has its own row length, whereas `bothInOnePen` takes it from both kinds together.
        return group(things, {.size = size, .perRow = (things.count + 1) / 2});
    };
    const auto [left, right] = pennedApart(inTwoRows(first), inTwoRows(second));
    return row({left, right});
}

Figure bothInOnePen(const Things& first, const Things& second, double size) {
    const int all = first.count + second.count;
    return penned(mixedGroup({first, second}, {.size = size, .perRow = (all + 1) / 2}));
}

Figure takingEachAway(const Figure& picture, const Things& first, const Things& second) {
    const int all = first.count + second.count;
    // With 3 and 5 things the sentences are 8 - 3 = 5 and 8 - 5 = 3.
    return column({picture, takeAwaySentence(all, first.count), takeAwaySentence(all, second.count)});
}

Figure takingEachAway(const Things& first, const Things& second, double size) {
    return takingEachAway(penPerKind(first, second, size), first, second);
}

Figure takingOneKindAway(const Things& first, const Things& second, double size) {
    return column(
        {bothInOnePen(first, second, size), takeAwaySentence(first.count + second.count, first.count)});
}

Figure sumPicture(const std::string& terms, const std::string& glyph, const std::string& added,
                  Arrangement arrangement) {
    std::string plain = terms;
    // A bracket would stop the reading of a number, so they are taken out first: "7 - [2]" is read
    // as 7, '-' and 2. Whatever follows the second number, such as "= 5", is left unread.
    std::erase_if(plain, [](char letter) { return letter == '[' || letter == ']'; });
    int first = 0;
    char sign = '+';
    int second = 0;
    std::istringstream(plain) >> first >> sign >> second;
    // Any sign other than '+' counts as a take-away, in which `second` things of the first group
    // are crossed out and `added` is not used.
    return sign == '+' ? mixedGroup({{first, glyph}, {second, added}}, arrangement)
                       : group({first, glyph}, arrangement, second);
}

Figure picturedSums(const std::vector<std::string>& sentences, const std::string& glyph,
                    const std::string& added, Arrangement arrangement, int columns) {
    // Room for two full rows, ten things if `perRow` is 5, is given to each picture, so that the
    // sentences of a row of plates line up even when one sum is small.
    const Size twoRows = group({2 * arrangement.perRow, glyph}, arrangement).size;
    std::vector<Figure> questions;
    questions.reserve(sentences.size());
    for (const std::string& terms : sentences) {
        questions.push_back(
            column({padded(sumPicture(terms, glyph, added, arrangement), twoRows), numberSentence(terms)}));
    }
    return sheet(questions, columns);
}

Figure parting(const Things& first, const Things& second, Arrangement arrangement) {
    // As tall as the largest part of this whole could need, so that the bonds of one whole look alike.
    const Size room{0, group({first.count + second.count - 1, first.glyph}, arrangement).size.height};
    const auto [left, right] =
        pennedApart(padded(group(first, arrangement), room), padded(group(second, arrangement), room));
    return bond(blank(first.count + second.count), column({left, blank(first.count)}),
                column({right, blank(second.count)}));
}

Figure bond(const Figure& whole, const Figure& left, const Figure& right) {
    constexpr double drop = 44;
    constexpr double gap = 40;
    const Size part = largest({left, right});
    // Both parts are padded to one size, so this is how far the middle of each lies from the
    // middle of the bond. Parts 160 wide give 100, and the lines end above those middles.
    const double reach = (part.width + gap) / 2;

    const Paint branch = pen(colour::grey);
    Figure branches = space({2 * reach, drop});
    for (const double side : {-1.0, 1.0})
        branches.add(line({side * 16, 6 - drop / 2}, {side * reach, drop / 2 - 6}, branch));
    // The gap of 0 matters, since the strip of lines is itself the distance between whole and
    // parts; the lines stop 6 short of its edges.
    return column({whole, branches, row({padded(left, part), padded(right, part)}, gap)}, 0);
}

Figure given(int number) {
    const Node plate = disc(blank(0).size.width, {.fill = lighter(colour::teal), .stroke = colour::teal});
    return Figure(plate).add(label(std::to_string(number), 60));
}

Figure penned(const Figure& things, Color color) {
    return framed(things, {.fill = lighter(color, 0.8), .stroke = lighter(color, 0.35), .width = 3}, 12);
}

Figure sheet(const std::vector<Figure>& questions, int columns, double margin) {
    return grid(onPlates(questions, margin), columns, {1.5 * margin, 1.5 * margin});
}

Figure sheetOfThree(const Figure& first, const Figure& second, const Figure& third) {
    // The same gap as `sheet` has with its usual margin, 1.5 * 16.
    constexpr double gap = 24;
    const auto plates = onPlates({first, second, third});
    return column({row({plates[0], plates[1]}, gap), plates[2]}, gap);
}

}  // namespace volume
