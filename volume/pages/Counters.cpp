/*
 * Builds pages on which loose things are dragged into frames, nests or ponds and counted with
 * number cards. A page builder first composes figures whose parts carry a prefix and a running
 * number, then places them on the page, and last looks those names up again to work out the drags
 * of the solution. So placing must come before a position is asked for, and the numbering in the
 * layout loop must match that in the move loop. The small helpers at the top keep heaps, spares
 * and drags to the same names.
 */
#include "pages/Counters.h"

#include <algorithm>

#include "pages/Dots.h"
#include "pages/Sums.h"

namespace volume {
namespace {

/// Loose things named `prefix` and a number from `first`.
Figure heap(const Things& things, const std::string& prefix, int first, Arrangement arrangement) {
    std::vector<Figure> loose;
    loose.reserve(things.count);
    for (int k = 0; k < things.count; ++k) {
        loose.emplace_back(clip({emoji(things.glyph, arrangement.size)})
                               .named(numbered(prefix, first + k))
                               .as(Node::Role::Touchable));
    }
    return grid(loose, arrangement.perRow, {16, 16});
}

Node nest(const std::string& name) {
    return clip({box({190, 270}, {.fill = lighter(colour::brown, 0.7), .stroke = colour::brown, .width = 10},
                     70)})
        .named(name);
}

/// Drags `count` things, from `prefix` and `first` on, into the nest of that name.
Moves nesting(const Page& page, const std::string& prefix, int first, int count, const std::string& name) {
    // Two cells across and three down, 70 by 72 each, about the nest's own middle, so adding the
    // nest's position gives points on the page. There are six: `at` throws for a seventh thing.
    const auto places = cells(Rect::centred({140, 216}), 2, 3);
    Moves moves;
    for (int k = 0; k < count; ++k)
        moves.push_back(drag(numbered(prefix, first + k), page.positionOf(name) + places.at(k)));
    return moves;
}

/// The judge's counters `prefix` + `shown` to `counted`, which no child needs: a spare one in sight would be
/// used too. They are empty, and lie where the first one starts, outside every region.
void addSpares(Page& page, const std::string& prefix, int shown, int counted) {
    const Point start = page.positionOf(numbered(prefix, 0));
    // Numbering goes on where the heap stopped, so the names have no gap: with 7 shown and 10
    // counted this adds 7, 8 and 9. Nothing is added when `shown` has reached `counted`. Number 0
    // must already be placed, as its position is read first.
    for (int k = shown; k < counted; ++k) page.add(clip().named(numbered(prefix, k)).at(start));
}

/// Moves the parts whose names begin with `prefix` above all the others.
void raise(Page& page, const std::string& prefix) {
    auto& children = page.root.children;
    // Later children lie on top, so those with the prefix go to the back of the list. A stable
    // partition keeps the order within both groups. Just the direct children of the root are
    // looked at.
    std::stable_partition(children.begin(), children.end(),
                          [&](const Node& child) { return !child.name.starts_with(prefix); });
}

}  // namespace

Page fillingUpPage(const FillingUp& question) {
    // Ten cells stand as two rows of five, any other total as a single row, so `rows` is 2 or 1.
    const int perRow = question.total == 10 ? 5 : question.total;
    const int rows = question.total / perRow;
    // Measured from the middle of a frame. The same list sets the things already present and the
    // targets of the drags, so both fall into the drawn cells.
    const auto places = cells(Rect::centred({question.cell * perRow, question.cell * rows}), perRow, rows);
    const double size = question.cell - 6;

    std::vector<Figure> questions;
    for (const FillingUp::Frame& frame : question.frames) {
        Node region = clip({countingFrame(question.total, perRow, question.cell)});
        // Fills the cells from the first on and leaves those from `present` to the last empty.
        // These things get no name, so no drag can pick them up.
        for (int k = 0; k < frame.present; ++k)
            region.children.push_back(emoji(question.presentGlyph, size).at(places.at(k)));
        // The number is the count of questions so far, so frame 0 is `Area0`. The move loop below
        // counts through the frames in the same order.
        const std::vector<Figure> parts{region.named(numbered("Area", static_cast<int>(questions.size()))),
                                        numberSentence(frame.terms)};
        // A single row has its number sentence beside it, a frame of two rows has it underneath.
        questions.push_back(rows == 1 ? row(parts, 24) : column(parts, 24));
    }

    // With frames of 10 that hold 7 and 4, 3 + 6 = 9 things lie loose. If the judge counts 12,
    // three spares follow.
    int missing = 0;
    for (const FillingUp::Frame& frame : question.frames) missing += question.total - frame.present;
    Page page{.sentence = question.sentence};
    const Figure loose = penned(heap({missing, question.heap.glyph}, "Btn", 0, {.size = size, .perRow = 13}));
    const auto blanks = page.place(column({sheet(questions, question.columns, 12), loose}, 36));
    addSpares(page, "Btn", missing, question.heap.count);

    Moves moves;
    int region = 0;
    for (const FillingUp::Frame& frame : question.frames) {
        const Point middle = page.positionOf(numbered("Area", region++));
        for (int k = frame.present; k < question.total; ++k) {
            // The number of moves so far names the next loose thing, across all frames. With 7 and
            // 4 present of 10, `Btn0` to `Btn2` go to cells 7 to 9 of `Area0`, and `Btn3` is the
            // first for `Area1`. This uses up exactly the `missing` things and no spare.
            moves.push_back(drag(numbered("Btn", static_cast<int>(moves.size())), middle + places.at(k)));
        }
    }
    judgeTogether(page, CardTable(page, blanks, question.cards), moves);
    return page;
}

Page countingPage(const std::string& sentence, const std::vector<Things>& groups, Arrangement arrangement,
                  const Cards& cards, const std::vector<std::string>& markers) {
    std::vector<Figure> pictures;
    pictures.reserve(groups.size());
    for (const Things& things : groups) pictures.push_back(group(things, arrangement));
    std::vector<Figure> questions;
    // Every picture is padded to the largest one, so that the boxes underneath line up although
    // the groups differ in size.
    for (std::size_t k = 0; k < groups.size(); ++k)
        questions.push_back(column({padded(pictures[k], largest(pictures)), blank(groups[k].count)}));

    std::vector<Figure> sources;
    for (const std::string& glyph : markers) {
        const std::string name = numbered("Btn", static_cast<int>(sources.size()));
        sources.push_back(
            inTray(clip({emoji(glyph, 84)}).ofClass(name).named(name).as(Node::Role::Touchable)));
    }
    // Without markers the gap is 0, or the empty column would push the groups aside.
    Page page = cardPage({.sentence = sentence,
                          .figure = row({column(sources, 30), sheet(questions, 3)}, sources.empty() ? 0 : 40),
                          .cards = cards});
    // Tries the first marker alone, after the moves that the first trial already has. The copy is
    // dropped 130 above `area0`, as y grows downwards.
    if (!markers.empty())
        page.trials.front().moves.push_back(drag("Btn0", page.positionOf("area0") - Point{0, 130}));
    return page;
}

Page nestsPage(const std::string& sentence, const Things& eggs, const Cards& cards) {
    constexpr int rounds = 4;
    std::vector<Figure> questions;
    for (int round = 0; round < rounds; ++round) {
        // The left nest gets 1, 2, 3 and 4 in turn, the right one the rest: with 5 eggs 1 + 4, 2 +
        // 3, 3 + 2 and 4 + 1.
        const int left = round + 1;
        // Eggs and nests are numbered through all rounds: with 5 eggs, round 2 has `fmc10` to
        // `fmc14` above `fbtn4` and `fbtn5`.
        questions.push_back(
            column({heap(eggs, "fmc", round * eggs.count, {.size = 84, .perRow = 3}),
                    row({column({nest(numbered("fbtn", 2 * round)), blank(left)}),
                         column({nest(numbered("fbtn", 2 * round + 1)), blank(eggs.count - left)})})},
                   40));
    }

    Page page{.sentence = sentence};
    const CardTable table(page, page.place(sheet(questions, rounds)), cards);
    // The eggs were laid out before their nests and would otherwise disappear beneath them when
    // dropped.
    raise(page, "fmc");
    Moves moves;
    int egg = 0;
    int region = 0;
    // Relies on the answers coming in the order of the nests, left before right. With 5 eggs they
    // start 1, 4, 2: `fmc0` goes to `fbtn0`, `fmc1` to `fmc4` to `fbtn1`, `fmc5` and `fmc6` to
    // `fbtn2`. The two answers of a round add up to its heap, so no egg goes to another round's
    // nest.
    for (const int count : table.answers()) {
        moves = moves + nesting(page, "fmc", egg, count, numbered("fbtn", region++));
        egg += count;
    }
    page.plays(moves + table.solution());
    return page;
}

Page waysToSixPage(const std::string& sentence, const std::string& glyph, const Cards& cards) {
    std::vector<Figure> bonds{bond(given(6), given(5), given(1))};
    // The blanks expect 4 and 2, 3 and 3, 2 and 4, 1 and 5. The lists of eight below fill them in
    // this order, two numbers to a bond.
    for (int first = 4; first > 0; --first) bonds.push_back(bond(given(6), blank(first), blank(6 - first)));
    const Figure trying =
        row({heap({6, glyph}, "nnc", 0, {.size = 72, .perRow = 3}), nest("atn0"), nest("atn1")}, 60);

    Page page = cardPage(
        {.sentence = sentence,
         .figure = column({trying, sheet(bonds, 5, 24)}, 60),
         .cards = cards,
         .alsoRight = {{3, 3, 1, 5, 4, 2, 2, 4}},
         // The way given, a way twice, and the whole with nothing.
         .lookAlikes = {{5, 1, 3, 3, 2, 4, 4, 2}, {4, 2, 3, 3, 4, 2, 1, 5}, {6, 0, 3, 3, 2, 4, 1, 5}}});
    raise(page, "nnc");
    // The things are tried out as 4 and 2, like the first open bond, before any card is laid. The
    // old moves are read on the right before the assignment replaces them.
    page.trials.front().moves =
        nesting(page, "nnc", 0, 4, "atn0") + nesting(page, "nnc", 4, 2, "atn1") + page.trials.front().moves;
    return page;
}

Page feedingPage(const std::string& sentence, const std::vector<Pond>& ponds, const std::string& food,
                 int counters, const Cards& cards) {
    const Node water = box({400, 380}, {.fill = lighter(colour::blue, 0.65), .stroke = colour::blue}, 110);
    // Each kind on a lily pad of its own, so that a kind of which there are none shows as an empty pad.
    constexpr Size pad{150, 340};
    constexpr double padGap = 24;
    const Arrangement inColumn{.size = 100, .perRow = 1};
    // Uses the same pad size and gap as the lilies, so that the animals land on them. The moves
    // call it again to learn where the animals sit in the pond.
    const auto animalsIn = [&](const Pond& pond) {
        return row({padded(group(pond.first, inColumn), pad), padded(group(pond.second, inColumn), pad)},
                   padGap);
    };
    const Node lily =
        box(pad, {.fill = lighter(colour::green, 0.7), .stroke = lighter(colour::green, 0.3)}, 60);
    const Figure pads = row({lily, lily}, padGap);
    std::vector<Figure> questions;
    int animals = 0;
    for (const Pond& pond : ponds) {
        animals += pond.first.count + pond.second.count;
        const std::string name = numbered("areapan", static_cast<int>(questions.size()));
        questions.push_back(column({Figure(water).add(pads).add(animalsIn(pond)).asClip().named(name),
                                    padded(numberSentence(pond.terms), blank(0).size)}));
    }

    Page page{.sentence = sentence};
    const Figure loose = penned(heap({animals, food}, "mc", 0, {.size = 96, .perRow = animals}));
    const CardTable table(page, page.place(column({sheet(questions, 4, 12), loose}, 36)), cards);
    addSpares(page, "mc", animals, counters);
    raise(page, "mc");

    Moves moves;
    int region = 0;
    for (const Pond& pond : ponds) {
        // Shifts the drop point 40 to the left of an animal's middle and 50 below it.
        const Point beneath = page.positionOf(numbered("areapan", region++)) + Point{-40, 50};
        for (const Node& animal : animalsIn(pond).parts)
            moves.push_back(
                drag(numbered("mc", static_cast<int>(moves.size())), beneath + animal.position()));
    }
    judgeTogether(page, table, moves);
    // A pond's worms are counted together, as the sentence says, so the first pond's both by one animal are
    // right too.
    Moves together = moves;
    // `mc0` already lies at the first animal, 50 below its middle; `mc1` now joins it at 120
    // below, instead of going to the second animal. This needs at least two animals in the first
    // pond, as `mc1` would otherwise be missing from its count.
    together.at(1) = drag("mc1", page.positionOf("areapan0") + Point{-40, 120} +
                                     animalsIn(ponds.front()).parts.at(0).position());
    page.cheers(together + table.solution());
    return page;
}

Figure showingPairs(const std::vector<int>& firsts, int total, const std::string& jumpPrefix,
                    const std::string& glyph, int columns) {
    constexpr int largestCard = 8;
    std::vector<Node> looks;
    // Frames count from 1, so the frame for a number is one higher: frame 1 shows no things and
    // frame 9 shows eight.
    for (int number = 0; number <= largestCard; ++number)
        looks.push_back(group({number, glyph}, {.size = 52, .perRow = 3}).asClip());

    // Runs on through all pairs, so pair k has the numbers 2k on the left and 2k + 1 on the right.
    int index = 0;
    const auto part = [&](int number, Color color) {
        const Figure shown =
            penned(flipbook(looks).named(numbered(jumpPrefix, index++)).as(Node::Role::Touchable), color);
        return column({shown, blank(number)}, 8);
    };
    std::vector<Figure> pairs;
    for (const int first : firsts) {
        const Figure left = part(first, colour::green);
        // With a total of 8 and a first number of 3, the green box expects 3 and the orange one 5.
        pairs.push_back(
            row({left, symbol("+"), part(total - first, colour::orange), symbol("=" + std::to_string(total))},
                0));
    }
    return sheet(pairs, columns, 10);
}

}  // namespace volume
