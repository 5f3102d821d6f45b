/*
 * Draws five things parted in two, as figures with blanks for the counts and as whole pages to
 * colour. On the pages, `fiveOf` makes the things of each way as flipbooks with one frame for each
 * look, numbered through from 0 to 19. The same loop that lays out a way also notes which of its
 * things get which colour, so the solution follows from the layout. Way 0 parts five into 1 and 4,
 * and way 3 into 4 and 1.
 */
#include "pages/PartsOfFive.h"

#include "pages/Colouring.h"
#include "pages/Crayons.h"
#include "pages/Sums.h"

namespace volume {
namespace {

constexpr int five = 5;
/// There are as many ways to part five, with something in each part.
constexpr int ways = 4;

const Paint water{.fill = lighter(colour::blue, 0.65), .stroke = lighter(colour::blue, 0.2)};
const Paint sand{.fill = colour::cream, .stroke = lighter(colour::brown, 0.4)};

Paint outlined(Color color) { return {.fill = color, .stroke = colour::ink, .width = 4}; }

Node starfish(Color color) {
    return Svg({160, 160})
        .polygon(starCorners(76, 40, {0, 6}), outlined(color))
        .circle({-13, -2}, 5, {.fill = colour::ink})
        .circle({13, -2}, 5, {.fill = colour::ink})
        .path("M-13 16 Q0 28 13 16", pen(colour::ink, 4))
        .picture();
}

Node fish(Color color) {
    return Svg({190, 120})
        .polygon({{40, 0}, {90, -40}, {78, 0}, {90, 40}}, outlined(color))
        .ellipse({-16, 0}, {148, 104}, outlined(color))
        .circle({-56, -12}, 7, {.fill = colour::ink})
        .path("M-74 16 Q-62 26 -50 18 M-8 -16 Q20 0 -8 16", pen(colour::ink, 4))
        .picture();
}

/// The five of one way, each with all of `looks`. They are numbered on from those of the ways before.
std::vector<Figure> fiveOf(const std::vector<Node>& looks, const std::string& prefix, int way) {
    std::vector<Figure> things;
    things.reserve(five);
    // Way 0 has the numbers 0 to 4 and way 1 has 5 to 9, so no name comes twice on a page.
    // `redFishPage` works out the same numbers for its taps.
    for (int k = 0; k < five; ++k)
        things.emplace_back(
            flipbook(looks).named(numbered(prefix, way * five + k)).as(Node::Role::Touchable));
    return things;
}

}  // namespace

Figure fiveInPools(int left, const std::string& glyph) {
    const auto pool = [&](int count) {
        const Figure things = group({count, glyph}, {.size = 76, .perRow = 2});
        return column({Figure(box({176, 340}, water, 60)).add(things), blank(count)});
    };
    // `left` must be from 1 to 4 for both pools to hold something.
    return bond(given(five), pool(left), pool(five - left));
}

Figure fiveOnTowel(int left, const std::string& first, const std::string& second, Color color) {
    constexpr Size size{820, 180};
    Svg towel(size);
    towel.rect(Rect::centred(size).grown(-2), {.fill = lighter(color), .stroke = color}, 10);
    for (const double x : {-396.0, -374.0, 364.0, 386.0}) towel.rect({x, -88, 10, 176}, {.fill = color});

    const auto part = [](const Things& things) {
        return column({group(things, {.size = 124}), blank(things.count)}, 44);
    };
    const Figure parts = row({part({left, first}), part({five - left, second})}, 44);
    // The towel is moved up by 60 and so fills the upper 180 of the 300, from -150 to 30. The rest
    // leaves room for the blanks below it.
    return space({size.width, 300}).add(towel.picture(), {0, -60}).add(parts, {0, 12});
}

Page starfishPage(const std::string& sentence) {
    const std::vector<Color> colors{colour::orange, colour::purple};
    const std::vector<Node> looks{starfish(colour::white), starfish(colors[0]), starfish(colors[1])};
    std::vector<Figure> beaches;
    Colouring colouring;
    for (int way = 0; way < ways; ++way) {
        Figure beach = box({860, 330}, sand, 90);
        int k = 0;
        for (const Figure& thing : fiveOf(looks, "hua", way)) {
            // The places run from -320 to 320 across. `k` must not change before the next
            // statement, which uses it once more and then counts it on.
            beach.add(thing.parts.front().scaled(1.15), {160.0 * (k - 2), k % 2 == 0 ? 55.0 : -60.0});
            // The first way + 1 starfish take crayon 0 and the others crayon 1: for way 1 that is
            // two orange and three purple. The order matches that of `colors`.
            colouring.at(k++ <= way ? 0 : 1).push_back(thing.parts.front().name);
        }
        beaches.push_back(beach);
    }

    Page page{.sentence = sentence};
    // The starfish lie up and down by turns, each with its points between those of its neighbours.
    for (const auto& names : colouring) page.interleaved.insert(names.begin(), names.end());
    page.place(grid(beaches, 2));
    page.place(palette(colors), layout::tray);
    page.plays(movesOf(colouring));
    return page;
}

Page redFishPage(const std::string& sentence, Cards cards) {
    const std::vector<Node> looks{fish(colour::white), fish(colour::red)};
    std::vector<Figure> shoals;
    Moves marking;
    for (int way = 0; way < ways; ++way) {
        const int red = way + 1;
        shoals.push_back(
            row({framed(row(fiveOf(looks, "btn", way), 20), water, 18), space({30, 0}), looks[1].scaled(0.6),
                 blank(red), space({30, 0}), looks[0].scaled(0.6), blank(five - red)}));
        // Taps the first `red` fish of each row, so 1 + 2 + 3 + 4 = 10 in all, in keeping with the
        // blanks beside them.
        for (int k = 0; k < red; ++k) marking.push_back(tap(numbered("btn", way * five + k)));
    }

    Page page{.sentence = sentence};
    cards.room = {600, layout::tray.y, 900, layout::tray.height};
    // The blanks that `place` returns are what the table's cards are for, so the shoals have to be
    // placed first.
    const CardTable table(page, page.place(column(shoals, 22)), cards);
    const Moves opening = addGateCrayon(page, {450, layout::tray.centre().y});
    page.plays(opening + marking + table.solution());
    return page;
}

}  // namespace volume
