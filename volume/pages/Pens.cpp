/*
 * Builds pages on which a pen is picked up and then tapped on regions to mark them. Each page
 * places its regions first and calls `addPen` last, which returns the opening move that its plays
 * begin with. Where the marks have one right answer, `judgeMarks` turns that opening, the right
 * taps and one wrong tap into a winning play and three losing ones. Swatches are named "a1"
 * onwards, so pages that have them name their regions with "b", and only pages without them use
 * "a" for regions.
 */
#include "pages/Pens.h"

#include <array>

#include "kit/Motion.h"
#include "pages/Links.h"

namespace volume {
namespace {

constexpr Point holder{420, 996};

Page penPage(const std::string& sentence) {
    return {.sentence = sentence, .intro = Page::Intro::Cued, .outlivesRestart = {"pen"}};
}

/// Adds the pen, with one frame for each of `looks`, and the swatches. It comes last, to lie above the rest.
/// `hasHolder` is off where the player never puts the pen down there.
Moves addPen(Page& page, const std::vector<Color>& looks, const std::vector<Color>& swatches = {},
             bool hasHolder = true) {
    std::vector<Figure> pots;
    for (const Color color : swatches) {
        const Node pot = clip({disc(108, {.fill = color, .stroke = colour::white, .width = 8}),
                               disc(112, pen(colour::grey, 3))});
        pots.emplace_back(
            pot.named(numbered("a", static_cast<int>(pots.size()) + 1)).as(Node::Role::Touchable));
    }
    page.place(row(pots, 14), {540, layout::tray.y, 920, layout::tray.height});
    const Node plate = box({124, 124}, {.fill = colour::cream, .stroke = colour::orange, .width = 8}, 36);
    page.add((hasHolder ? clip({plate}) : clip({plate}).untouchable()).named("kuang").at(holder));
    page.add(wandering(emoji("👉", 90), 20, 30).untouchable().at(holder - Point{150, 0}));

    // The point is the pen's position. All but unseen, a disc makes it easy to take.
    constexpr Point middle{44, -44};
    std::vector<Node> frames;
    frames.reserve(looks.size());
    for (const Color color : looks) frames.push_back(crayon(color).at(middle));
    // The drawing is shifted by `middle` from the node's position and the node by as much the
    // other way. The position is thus (376, 1040), while the crayon is centred on the holder at
    // (420, 996).
    page.add(flipbook(frames)
                 .with(disc(130, {.fill = colour::white, .opacity = 0.02}).at(middle))
                 .named("pen")
                 .at(holder - middle));
    return {tap("pen")};
}

/// A region with one frame for each look, of which `right` is labelled as the answer.
Node labelledRegion(const std::vector<Node>& looks, int right) {
    // Frames count from 1. With three frames and 2 as the right one, the labels are "before",
    // "dui" and "after" in turn. With 1 as the right one there is no "before", and frame 2 is
    // "after".
    Node region = flipbook(looks).labelled(right, "dui");
    if (right > 1) region = region.labelled(1, "before");
    if (right < region.frames) region = region.labelled(right + 1, "after");
    return region;
}

// The losing plays are one mark too many, the last mark left out, and all the right marks without
// picking up the pen. `right` must not be empty, and `wrong` must be a region that should stay
// unmarked.
void judgeMarks(Page& page, const Moves& opening, const Moves& right, const Move& wrong) {
    page.cheers(opening + right);
    page.fails(opening + right + Moves{wrong});
    page.fails(opening + Moves(right.begin(), right.end() - 1));
    page.fails(right);
}

Node bead(Color color) { return disc(104, {.fill = color, .stroke = colour::ink}); }

}  // namespace

Page planetsPage(const std::string& sentence, const std::vector<std::string>& sums, int total) {
    Page page = penPage(sentence);
    std::vector<Figure> planets;
    Moves right;
    Move wrong;
    for (const std::string& terms : sums) {
        const LinkItem sum = countedItem(0, terms);
        const std::string name = numbered("a", static_cast<int>(planets.size()) + 1);
        const auto planet = [](Color color) {
            return Svg({340, 220})
                .ellipse({}, {330, 66}, pen(colour::purple, 8))
                .circle({}, 106, {.fill = color, .stroke = colour::purple})
                .picture();
        };
        const Node region =
            labelledRegion({planet(colour::white), planet(colour::yellow)}, sum.value == total ? 2 : 1);
        planets.emplace_back(
            region.with(sum.face.asClip().scaled(0.88).at({0, -12})).named(name).as(Node::Role::Touchable));
        (sum.value == total ? right.emplace_back() : wrong) = tap(name);
    }
    const Node rocket = emoji("🚀", 200);
    page.place(row(
        {grid(planets, 3, {70, 24}), flipbook({rocket.faded(0.4), bobbing(rocket, 60, 20)}).named("xiang")},
        120));
    judgeMarks(page, addPen(page, {colour::yellow}), right, wrong);
    return page;
}

Page ringSumsPage(const std::string& sentence, const std::vector<std::string>& sums, int total) {
    Page page = penPage(sentence);
    const Node ring =
        clip({disc(340, {.fill = colour::red, .stroke = colour::red, .width = 10, .opacity = 0.06})});
    std::vector<Figure> lorries;
    Moves right;
    // Sums that make `total` are named from a1 and the others from a4, whatever their order on the
    // page. There can be three right ones at most before the names would meet, and at least one
    // other, since a4 is the wrong tap.
    int others = 3;
    for (const std::string& terms : sums) {
        const LinkItem sum = countedItem(0, terms);
        const std::string name =
            numbered("a", sum.value == total ? static_cast<int>(right.size()) + 1 : ++others);
        lorries.push_back(padded(column({emoji("🚚", 120), sum.face}, 0), {340, 340})
                              .add(ring.named(name).as(Node::Role::Touchable)));
        if (sum.value == total) right.push_back(tap(name));
    }
    page.place(grid(lorries, 4, {90, 20}));
    judgeMarks(page, addPen(page, {colour::red}), right, tap("a4"));
    return page;
}

Page paintingSundaysPage(const std::string& sentence, const Month& month) {
    const std::vector<Color> colors{colour::red,  colour::orange, colour::yellow, colour::green,
                                    colour::teal, colour::blue,   colour::purple};
    Page page = penPage(sentence);
    constexpr Size cell{190, 108};
    // Inset within its day, so that the Sundays, one above the other, are apart to the finger. No outline
    // cuts through the date, which stays at the day's corner.
    constexpr double inset = 16;
    const auto patch = [&](Color color) {
        return box({cell.width - inset, cell.height - inset}, {.fill = lighter(color, 0.35)}, 10);
    };
    std::vector<Node> looks{patch(colour::white)};
    for (const Color color : colors) looks.push_back(patch(color));

    int sundays = 0;
    Moves moves;
    page.place(calendar(month, cell, [&](int date) -> Node {
        if (month.weekdayOf(date) != Weekday::Sunday) return clip();
        const int number = sundays++;
        // The first Sunday is painted already and cannot be touched, so the regions start at b1.
        if (number == 0) return patch(colour::yellow);
        // Takes a new colour for each Sunday: a2 for b1, a4 for b2, a6 for b3. The seven swatches
        // and the plays below suit a month of four Sundays.
        moves = moves + Moves{tap(numbered("a", 2 * number)), tap(numbered("b", number))};
        return flipbook(looks).named(numbered("b", number)).as(Node::Role::Touchable);
    }));

    const Moves opening = addPen(page, colors, colors, false);
    page.cheers(opening + moves);
    // One colour for all the Sundays is right as well, here the first swatch throughout.
    page.cheers(opening + Moves{tap("a1"), tap("b1"), tap("b2"), tap("b3")});
    page.fails(opening + Moves(moves.begin(), moves.end() - 1));
    page.outlivesRestart.clear();
    return page;
}

Page barChartPage(const std::string& sentence, const Things& red, const Things& green) {
    constexpr int cellCount = 4;
    Page page = penPage(sentence);
    const auto cell = [](Color color) { return box({150, 150}, {.fill = color, .stroke = colour::ink}, 8); };
    const std::vector<Node> looks{cell(colour::white), cell(colour::red), cell(colour::green)};

    std::vector<Figure> bars;
    Moves moves;
    int number = 0;
    for (const Things& things : {red, green}) {
        const int swatch = static_cast<int>(bars.size()) + 1;
        moves.push_back(tap(numbered("a", swatch)));
        std::vector<Figure> bar{emoji(things.glyph, 140),
                                arrow({-30, 0}, {30, 0}, pen(swatch == 1 ? colour::red : colour::green, 12))};
        for (int k = 0; k < cellCount; ++k) {
            const std::string name = numbered("b", ++number);
            // Frame 1 is white, 2 red and 3 green, so a cell within the count wants the frame
            // after its swatch's number and the rest want white. With 3 red and 2 green the taps
            // are a1, b1, b2, b3, a2, b5, b6.
            bar.emplace_back(labelledRegion(looks, k < things.count ? swatch + 1 : 1)
                                 .named(name)
                                 .as(Node::Role::Touchable));
            if (k < things.count) moves.push_back(tap(name));
        }
        bars.push_back(row(bar, 16));
    }
    // One green thing is set before the red ones and the rest after them, so that the kinds are
    // mixed but the counts stay true. `green.count` must be at least 1.
    const Figure basket = framed(
        mixedGroup({{1, green.glyph}, red, {green.count - 1, green.glyph}}, {.size = 160, .perRow = 3}),
        {.fill = lighter(colour::brown, 0.7), .stroke = colour::brown, .width = 10}, 40);
    page.place(row({basket, column(bars, 60)}, 120));
    // The wrong tap is b8, the last green cell, so `green.count` must stay below 4. The pen's
    // first look is grey, as no colour has been taken yet.
    judgeMarks(page, addPen(page, {colour::grey, colour::red, colour::green}, {colour::red, colour::green}),
               moves, tap(numbered("b", number)));
    return page;
}

Page beadStringsPage(const std::string& sentence) {
    const std::vector<Color> colors{colour::white, colour::orange, colour::purple};
    Page page = penPage(sentence);
    page.intro = Page::Intro::Narrated;
    page.via = Moves{};
    page.sounds["s_b1"] = spoken(sentence);

    std::vector<Figure> strings;
    // Each list starts with its swatch, orange or purple, so all the beads of one colour follow a
    // single change of pen.
    std::array<Moves, 2> moves{Moves{tap("a2")}, Moves{tap("a3")}};
    for (int string = 0; string < 6; ++string) {
        std::vector<Figure> beads;
        for (int k = 0; k < 8; ++k) {
            const std::string name = numbered("b", 8 * string + k + 1);
            beads.emplace_back(flipbook({bead(colors[0]), bead(colors[1]), bead(colors[2])})
                                   .named(name)
                                   .as(Node::Role::Touchable));
            // Only the first three strings are played: 1 orange and 7 purple, then 2 and 6, then 3
            // and 5. The other three stay white.
            if (string < 3) moves.at(k <= string ? 0 : 1).push_back(tap(name));
        }
        strings.push_back(row(
            {emoji("🐙", 104), Figure(line({-520, 0}, {520, 0}, pen(colour::brown))).add(row(beads, 20))}));
    }
    page.place(column(strings, 12));
    const Moves opening = addPen(page, {colour::grey, colors[1], colors[2]}, colors);
    page.plays(opening + moves[0] + moves[1]);
    return page;
}

}  // namespace volume
