#include "pages/OddAndEven.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pages/Colouring.h"
#include "pages/Crayons.h"
#include "pages/Links.h"
#include "pages/Ringing.h"
#include "pages/Sums.h"

namespace volume {
namespace {

/// The colours of even and of odd, to be looked up by a number's remainder.
const std::vector<Color> parityColours{colour::blue, colour::yellow};

/// Pairs side by side, each one above the other. One that is left over comes last.
Figure inPairs(int count, const Node& thing) {
    std::vector<Figure> pairs(count / 2, column({thing, thing}, 2));
    if (count % 2 == 1) pairs.push_back(column({space(thing.extent()), thing}, 2));
    return row(pairs, 6);
}

Figure pairedDots(int count, double size) { return inPairs(count, disc(size, {.fill = colour::ink})); }

/// The word for even or for odd, with dots that say the same.
Figure paritySign(int remainder, double dotSize) {
    const Figure sign =
        row({pairedDots(4 + remainder, dotSize), label(remainder == 0 ? "even" : "odd", 1.5 * dotSize)});
    return penned(sign, parityColours.at(remainder));
}

Figure parityPalette() { return row({paritySign(0, 32), palette(parityColours), paritySign(1, 32)}); }

/// A shape that is white on frame 1, then in each of `colors`.
template <class Draw>
Node colourable(const std::vector<Color>& colors, Draw draw) {
    const auto look = [&](Color color) {
        return draw(Paint{.fill = color, .stroke = darker(colour::blue, 0.4)});
    };
    return flipbook({look(colour::white), look(lighter(colors[0], 0.3)), look(lighter(colors[1], 0.3))});
}

Node star(const Paint& paint) { return polygon(starCorners(66, 34), paint); }

constexpr Size iglooSize{1640, 690};

/// Half the igloo's width, `depth` below its top.
double iglooReach(double depth) {
    const double rise = 1 - depth / iglooSize.height;
    return iglooSize.width / 2 * std::sqrt(1 - rise * rise);
}

/// The part of `cell` that lies within the igloo, about `middle`. Both are measured from the igloo's top.
std::vector<Point> blockCorners(Rect cell, Point middle) {
    constexpr int steps = 24;
    std::vector<Point> corners;
    for (const double x : {cell.x, cell.right()}) {
        for (int step = 0; step <= steps; ++step) {
            const double y = cell.y + cell.height * step / steps;
            const double reach = iglooReach(y);
            if (reach < cell.x || -reach > cell.right()) continue;
            corners.push_back(Point{std::clamp(x, -reach, reach), y} - middle);
        }
        if (x == cell.x) std::ranges::reverse(corners);
    }
    return corners;
}

/// Each pair as an item of `rings`, numbered from `first`, and then the one left over. A tap anywhere on a
/// pair rings both of its things, so they stand side by side, and the pairs are to be laid well apart.
std::vector<Figure> pairsToRing(Rings& rings, int first, const Things& things, double size) {
    // An emoji's ink stops short of its box.
    const double inPair = -0.15 * size;
    const Node thing = emoji(things.glyph, size);
    std::vector<Figure> pairs;
    for (int k = 0; k < things.count / 2; ++k)
        pairs.emplace_back(rings.item(first + k, row({thing, thing}, inPair), true));
    if (things.count % 2 == 1) {
        const Figure alone = row({thing, space(thing.extent())}, inPair);
        pairs.push_back(padded(alone, {alone.size.width + Rings::margin, alone.size.height + Rings::margin}));
    }
    return pairs;
}

Moves allButLast(Moves moves) {
    moves.pop_back();
    return moves;
}

Node tickBox() {
    const Node empty = box({110, 110}, {.fill = colour::white, .stroke = colour::green, .width = 6}, 20);
    const Node tick =
        Svg({110, 110}).polyline({{-30, 2}, {-8, 26}, {32, -26}}, pen(colour::green, 16)).picture();
    return flipbook({empty, clip({empty, tick})});
}

Node floe(const Figure& face) {
    const std::vector<Point> edge{{-124, -20}, {-84, -76}, {20, -84}, {104, -62},
                                  {126, 14},   {84, 76},   {-30, 84}, {-110, 56}};
    return Figure(polygon(edge, {.fill = colour::white, .stroke = lighter(colour::blue, 0.3), .width = 6}))
        .add(face)
        .asClip();
}

/// One animal's way over the floes, and the names by which the player knows its parts.
struct Crossing {
    std::string hopper;
    int first = 0;
    std::array<double, 6> heights{};  ///< Of the start, then of each floe.
    std::string floePrefix;
    std::string linePrefix;
    std::string hopperName;

    Point place(int hops) const { return {210 + 284.0 * hops, heights.at(hops)}; }
};

}  // namespace

Page iglooPage(const std::string& sentence, const std::vector<int>& numbers) {
    constexpr int rows = 5;
    constexpr double height = iglooSize.height / rows;
    const Point top = layout::work.centre() - Point{0, iglooSize.height / 2};
    Page page{.sentence = sentence};
    Colouring colouring;
    int index = 0;
    for (int level = 0; level < rows; ++level) {
        const int blocks = 3 + level;
        const double reach = iglooReach(height * (level + 0.4));
        const double width = 2 * reach / blocks;
        for (int k = 0; k < blocks; ++k) {
            const Point middle{width * (k + 0.5) - reach, height * (level + 0.6)};
            // The blocks at either end reach out to the wall.
            const double left = k == 0 ? -iglooSize.width : middle.x - width / 2;
            const double right = k == blocks - 1 ? iglooSize.width : middle.x + width / 2;
            const auto corners = blockCorners({left, height * level, right - left, height}, middle);
            const Node block =
                colourable(parityColours, [&](const Paint& paint) { return polygon(corners, paint); });

            const int number = numbers.at(index);
            const std::string name = numbered("btn", index++);
            page.add(block.with(pairedDots(number, 32).asClip())
                         .named(name)
                         .as(Node::Role::Region)
                         .at(top + middle));
            colouring.at(number % 2).push_back(name);
        }
    }
    page.place(parityPalette(), layout::tray);
    judgeColouring(page, colouring);
    return page;
}

Page countingInTwosPage(const std::string& sentence, const std::string& evenGlyph,
                        const std::string& oddGlyph) {
    std::vector<Figure> steps;
    for (const int first : {2, 1}) {
        const Node thing = emoji(first == 2 ? evenGlyph : oddGlyph, 76);
        std::vector<Figure> counted;
        for (int count = first; count <= 10; count += 2) {
            const Figure things =
                penned(padded(inPairs(count, thing), {110, 170}), parityColours.at(count % 2));
            counted.push_back(column({things, count == first ? given(count) : blank(count)}));
        }
        steps.push_back(row(counted, 60));
    }
    return cardPage({.sentence = sentence, .figure = sheet(steps, 1), .cards = {.numbers = upTo(1, 10)}});
}

Page ringAndColourPage(const std::string& sentence, const std::vector<Things>& groups) {
    constexpr double betweenPairs = 30;
    Rings rings(2, false);
    Colouring colouring;
    std::vector<Figure> questions;
    for (const Things& things : groups) {
        const std::string name = numbered("shuru", static_cast<int>(questions.size()));
        const Node number = colourable(parityColours, [](const Paint& paint) {
                                return disc(150, paint);
                            }).with(label(std::to_string(things.count), 84));
        const auto pairs = pairsToRing(rings, static_cast<int>(rings.solution().size()), things, 100);
        questions.push_back(column({padded(column(pairs, betweenPairs), {360, 480}), number.named(name)}));
        colouring.at(things.count % 2).push_back(name);
    }

    Page page{.sentence = sentence};
    page.place(sheet(questions, static_cast<int>(questions.size())));
    page.place(parityPalette(), {600, layout::tray.y, 880, layout::tray.height});
    const Moves ringing = addGateCrayon(page, {420, layout::tray.centre().y}) + rings.solution();
    page.cheers(ringing + movesOf(colouring));
    page.fails(allButLast(ringing) + movesOf(colouring));
    // Until the crayon is tapped the pairs take no ring, so the right colours alone fail.
    page.fails(rings.solution() + movesOf(colouring));
    page.fails(ringing + movesOf({colouring[1], colouring[0]}));
    return page;
}

Page ringAndDecidePage(const std::string& sentence, const Things& things) {
    constexpr Size betweenPairs{90, 30};
    Rings rings(1, false);
    // The star is dropped on the word, on its dots or in the box beside them, so all three are the one
    // place, and the star settles in the box.
    constexpr double side = 160;
    const std::array signs{paritySign(0, 48), paritySign(1, 48)};
    // From the middle of the box to the middle of the sign on its left.
    const auto toSign = [&](int remainder) {
        return Point{-(signs.at(remainder).size.width + side) / 2 - 12, 0};
    };
    const auto choice = [&](int remainder) {
        const Figure& sign = signs.at(remainder);
        Node area = clip({box({side, side}, vacant)}).named(numbered("Area", remainder));
        for (const Node& part : sign.parts)
            area.children.push_back(part.at(part.position() + toSign(remainder)));
        const Figure whole = row({sign, space({side, side})});
        return space(whole.size).add(area, {(whole.size.width - side) / 2, 0});
    };
    const Node token = clip({star(solid(colour::orange))}).named("Btn0").as(Node::Role::Touchable);

    Page page{.sentence = sentence};
    page.place(column({grid(pairsToRing(rings, 0, things, 180), 3, betweenPairs),
                       row({choice(0), space({260, 0}), choice(1)})},
                      50));
    page.add(token.at({layout::work.centre().x, page.positionOf("Area0").y}));
    const Moves ringing = addGateCrayon(page) + rings.solution();
    const auto deciding = [](int number) { return Moves{drag("Btn0", numbered("Area", number % 2))}; };
    page.cheers(ringing + deciding(things.count));
    page.fails(ringing + deciding(things.count + 1));
    // On the word, at the right of its sign, and on the dots at the left.
    const auto onTheSign = [&](int number, double along) {
        const int remainder = number % 2;
        const Point sign = page.positionOf(numbered("Area", remainder)) + toSign(remainder);
        return Moves{drag("Btn0", sign + Point{along * signs.at(remainder).size.width / 3, 0})};
    };
    for (const double along : {-1.0, 1.0}) {
        page.cheers(ringing + onTheSign(things.count, along));
        page.fails(ringing + onTheSign(things.count + 1, along));
    }
    page.fails(allButLast(ringing) + deciding(things.count));
    page.fails(rings.solution() + deciding(things.count));
    return page;
}

Page colourTheOddPage(const std::string& sentence, const std::vector<Things>& groups) {
    const std::vector<Color> colors{colour::yellow, colour::orange};
    std::vector<Figure> questions;
    Moves odd;
    Moves even;
    for (const Things& things : groups) {
        const std::string name = numbered("mc", static_cast<int>(questions.size()));
        questions.push_back(
            row({penned(padded(inPairs(things.count, emoji(things.glyph, 84)), {354, 250}), colour::teal),
                 column({blank(things.count), colourable(colors, star).named(name)}, 40)}));
        (things.count % 2 == 1 ? odd : even).push_back(tap(name));
    }

    Page page{.sentence = sentence};
    const auto blanks = page.place(sheet(questions, 3));
    const Rect tray = layout::tray;
    page.place(palette(colors), {tray.right() - 280, tray.y, 280, tray.height});
    const CardTable table(page, blanks,
                          {.numbers = upTo(1, 9), .room = {tray.x, tray.y, tray.width - 280, tray.height}});
    judgeTogether(page, table, odd);
    page.cheers(Moves{tap("btnC1")} + odd + table.solution());
    page.fails(odd + Moves{even.front()} + table.solution());
    return page;
}

Page partnersPage(const std::string& sentence, const std::vector<Things>& groups) {
    constexpr double size = 112;
    const int count = static_cast<int>(groups.size());
    // The player numbers the odd groups and their partners first.
    int nextOdd = 0;
    auto nextEven = static_cast<int>(
        std::ranges::count_if(groups, [](const Things& things) { return things.count % 2 == 1; }));

    std::vector<Figure> questions;
    std::vector<Figure> partners;
    std::vector<Node> unused;
    std::vector<int> indexes;
    for (const Things& things : groups) {
        const int index = things.count % 2 == 1 ? nextOdd++ : nextEven++;
        const Figure pen =
            penned(padded(group(things, {.size = size, .perRow = 2}), {270, 490}), colour::teal);
        // The tick goes with the number, which stays as it is when a partner joins the group.
        const Figure ticking = row({label(std::to_string(things.count), 90),
                                    tickBox().named(numbered("mc", static_cast<int>(indexes.size())))},
                                   24);
        questions.push_back(column({pen.asClip().named(numbered("area", index)), ticking}, 24));
        indexes.push_back(index);
        if (things.count % 2 == 0) {
            // The player has a partner for every group, but an even group needs none: its partner is there
            // by name, draws nothing and stays in the tray, so that every one the tray offers is used.
            unused.push_back(clip().named(numbered("Btn", index)));
            continue;
        }
        // A partner keeps its plate, so that a group shows the one that joined it.
        const Node partner =
            clip({disc(size, {.fill = lighter(colour::orange, 0.5)}), emoji(things.glyph, 0.85 * size)});
        partners.insert(partners.begin(), partner.named(numbered("Btn", index)).as(Node::Role::Touchable));
    }

    Page page{.sentence = sentence};
    page.place(sheet(questions, count));
    page.place(framed(row(partners, 60), {.fill = colour::cream, .stroke = lighter(colour::orange, 0.5)}, 6),
               layout::tray);
    for (const Node& partner : unused) page.add(partner.at(layout::tray.centre()));

    Moves ticking;
    Moves giving;
    for (int k = 0; k < count; ++k) {
        const int number = groups[k].count;
        if (number % 2 == 0) {
            ticking.push_back(tap(numbered("mc", k)));
            continue;
        }
        const Point next =
            group({number + 1, groups[k].glyph}, {.size = size, .perRow = 2}).parts.back().position();
        giving.push_back(
            drag(numbered("Btn", indexes[k]), page.positionOf(numbered("area", indexes[k])) + next));
    }
    // Each partner joins a group of its own kind: two odd groups given each other's partners fail.
    Moves swapping = giving;
    std::swap(swapping[0].from, swapping[1].from);
    page.cheers(ticking + giving);
    page.fails(allButLast(ticking) + giving);
    page.fails(ticking + allButLast(giving));
    page.fails(ticking + swapping);
    return page;
}

Page iceFloesPage(const std::string& sentence, const std::string& oddHopper, const std::string& evenHopper) {
    constexpr int hops = 5;
    const std::vector<Crossing> crossings{
        {oddHopper, 1, {420, 390, 430, 385, 425, 395}, "btn1_", "line", "mc1"},
        {evenHopper, 2, {770, 745, 785, 740, 780, 750}, "btn", "line1_", "mc2"}};

    Page page{.sentence = sentence};
    page.place(box({layout::work.width, layout::work.height}, {.fill = lighter(colour::teal, 0.6)}, 30));
    for (const Crossing& way : crossings) {
        const Paint trail = pen(parityColours.at(way.first % 2), 16);
        for (int k = 0; k < hops; ++k)
            page.add(clip({line(way.place(k), way.place(k + 1), trail)})
                         .untouchable()
                         .named(numbered(way.linePrefix, k)));
    }

    Moves moves =
        addGateCrayon(page, layout::tray.centre(),
                      {parityColours.at(crossings[0].first % 2), parityColours.at(crossings[1].first % 2)});
    for (const Crossing& way : crossings) {
        page.add(floe(paritySign(way.first % 2, 20)).at(way.place(0)));
        for (int k = 0; k < hops; ++k) {
            const int number = way.first + 2 * k;
            const std::string name = numbered(way.floePrefix, k);
            page.add(floe(column({label(std::to_string(number), 60), pairedDots(number, 22)}, 0))
                         .named(name)
                         .as(Node::Role::Touchable)
                         .at(way.place(k + 1)));
            moves.push_back(tap(name));
        }
        page.add(emoji("🐟", 90).at(way.place(hops) + Point{170, -70}));
        // Once the crayons are taken, a hand below the first floe of the top row, between the rows.
        if (&way == &crossings.front())
            page.add(afterTheCrayon(pointingHand(way.place(1) + Point{0, 70}, {0, 110})));
        // It stands at the back of its floe, so that the number stays in sight.
        page.add(clip({emoji(way.hopper, 140).at({0, -130}).untouchable()})
                     .named(way.hopperName)
                     .at(way.place(0)));
    }
    page.cheers(moves);
    page.fails(allButLast(moves));
    page.fails(Moves(moves.begin() + 1, moves.end()));
    std::swap(moves[2], moves[3]);
    page.fails(moves);
    return page;
}

}  // namespace volume
