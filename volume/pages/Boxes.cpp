/*
 * Builds five practice pages on which pieces are dragged into boxes or a mark is put on one
 * choice. Each builder lays out named clips, then adds trials: moves that the page must answer
 * with cheers, and moves that it must answer with a fail. The names carry the answers, since the
 * number in a piece's name is tied to the box or choice that is right for it. A change to the
 * names, the order of the pieces or the trials therefore has to be made in all three.
 */
#include "pages/Boxes.h"

#include <algorithm>
#include <array>

#include "pages/Dots.h"
#include "pages/Mosaics.h"
#include "pages/Scenes.h"
#include "pages/Sums.h"

namespace volume {
namespace {

const Paint cardboard{.fill = lighter(colour::brown, 0.6), .stroke = colour::brown, .width = 8};

/// Round, square or pointed, by `kind` 0 to 2.
Node shape(int kind, Color color, double size) {
    const std::array tiles{roundTile(size, color), rectangleTile({size, size}, color),
                           triangleTile({size, size}, color)};
    return tiles.at(kind).filled();
}

}  // namespace

Page shapesOrColoursPage(const std::string& sentence) {
    struct Piece {
        int kind;
        bool isRed;
        double size;
    };
    const std::vector<Piece> pieces{{0, true, 170},  {2, false, 170}, {1, true, 160},
                                    {0, false, 130}, {1, true, 110},  {2, false, 120}};
    Page page{.sentence = sentence, .intro = Page::Intro::Cued, .sounds = {{"sond", popSound()}}};
    // A piece vanishes over the position of any box, hidden or not. So the boxes for colours stand just where
    // those for shapes do, with a spare one in the middle for a colour that no piece has.
    constexpr Point middle{960, 700};
    constexpr Point pitch{500, 0};
    const auto carton = [](const Node& sign) { return clip({box({280, 280}, cardboard), sign}); };
    // Kinds 0, 1 and 2 become c1, c2 and c3, with their centres at x = 460, 960 and 1460.
    for (const int kind : {0, 1, 2}) {
        page.add(carton(shape(kind, colour::white, 150))
                     .named(numbered("c", kind + 1))
                     .at(middle + Point{pitch.x * (kind - 1), 0}));
    }
    // Placed relative to c4, whose centre is at x = 460, so it lands on the middle at 960. As a
    // child of c4 it has no name of its own and comes and goes with that box.
    const Node spare = carton(crayon(colour::yellow, 220)).at(pitch);
    page.add(carton(crayon(colour::red, 220)).with(spare).named("c4").at(middle - pitch));
    page.add(carton(crayon(colour::blue, 220)).named("c5").at(middle + pitch));

    std::vector<Figure> cards;
    Moves byShape;
    // Sorting by colour starts with a tap on the button b2. `byShape` has no such tap, as it
    // relies on the boxes for shapes being there from the start.
    Moves byColour{tap("b2")};
    for (const Piece& piece : pieces) {
        const std::string name = numbered("a", static_cast<int>(cards.size()) + 1);
        const Node face = shape(piece.kind, piece.isRed ? colour::red : colour::blue, piece.size);
        cards.emplace_back(clip({box({230, 230}, {.fill = colour::mist, .stroke = colour::grey}), face})
                               .named(name)
                               .as(Node::Role::Touchable));
        byShape.push_back(drag(name, numbered("c", piece.kind + 1)));
        byColour.push_back(drag(name, piece.isRed ? "c4" : "c5"));
    }
    page.place(row(cards, 50), {layout::work.x, 200, layout::work.width, 280});
    const Node shapes =
        row({shape(0, colour::white, 60), shape(1, colour::white, 60), shape(2, colour::white, 60)}).asClip();
    const Node colours = row({crayon(colour::red, 100), crayon(colour::blue, 100)}).asClip();
    page.place(row({tapTarget(shapes.named("b1")), tapTarget(colours.named("b2"))}, 40), layout::tray);

    page.outlivesRestart = {"c1", "c2", "c3", "c4", "c5"};
    page.cheers(byShape);
    page.cheers(byColour);
    // The last piece is a blue triangle, so c1 is wrong for its shape and c4, the red box, is
    // wrong for its colour. If another piece comes last, check that both boxes are still wrong for
    // it.
    byShape.back().to = "c1";
    page.fails(byShape);
    byColour.back().to = "c4";
    page.fails(byColour);
    return page;
}

Page oddAndEvenShelvesPage(const std::string& sentence) {
    const auto inPairs = [](int number, Color color) { return dots({number, color}, 2, 24); };
    Page page{.sentence = sentence};
    std::vector<Figure> shelves;
    // The odd shelf has area0 to area4 and the even shelf area5 to area9. `first` is the number of
    // a shelf's first place.
    for (const int first : {0, 5}) {
        const bool odd = first == 0;
        // Three dots in pairs leave one over and four leave none, which shows what the word means.
        const Figure sign = row({label(odd ? "odd" : "even"), dots({odd ? 3 : 4, colour::purple}, 2, 44)});
        std::vector<Figure> places{padded(sign, {340, 0})};
        for (int k = first; k < first + 5; ++k) {
            places.emplace_back(clip({box({172, 176}, vacant)}).named(numbered("area", k)));
        }
        shelves.push_back(penned(row(places, 24), odd ? colour::orange : colour::green));
    }

    std::vector<Figure> tiles;
    Moves moves;
    Moves turned;
    for (const int number : {4, 7, 1, 10, 5, 2, 8, 3, 6, 9}) {
        const int first = number % 2 == 1 ? 0 : 5;
        // The rank of a number among those of its own kind, from 0. So 7 has rank 3 and is btn3,
        // bound for area3, while 10 has rank 4 and is btn9, bound for area9.
        const int rank = (number - 1) / 2;
        const std::string name = numbered("btn", first + rank);
        const Figure face = row({label(std::to_string(number), 56), inPairs(number, colour::purple)}, 4);
        tiles.emplace_back(
            Figure(box({160, 164}, {.fill = lighter(colour::yellow, 0.6), .stroke = colour::orange}))
                .add(face)
                .asClip()
                .named(name));
        moves.push_back(drag(name, numbered("area", first + rank)));
        // The same shelf filled from the other end, where 7 goes to area1. It must be cheered as
        // well, because the place within a shelf does not matter.
        turned.push_back(drag(name, numbered("area", first + 4 - rank)));
    }
    page.place(column({column(shelves, 24), row(tiles, 14)}, 60));
    page.cheers(moves);
    page.cheers(turned);
    // The first two tiles are 4 and 7, one even and one odd, so the swap puts both on the wrong
    // shelf. Two tiles of one kind would still be right after it.
    std::swap(moves[0].to, moves[1].to);
    page.fails(moves);
    return page;
}

Page twoTanksPage(const std::string& sentence, const std::vector<std::string>& sums, int smaller,
                  int larger) {
    Page page{.sentence = sentence};
    const auto tank = [](const std::string& name, int number) {
        return clip({box({780, 410}, {.fill = lighter(colour::blue, 0.7), .stroke = colour::blue, .width = 8},
                         50),
                     given(number).asClip().at({0, -148})})
            .named(name);
    };
    std::vector<Figure> fish;
    std::array<std::vector<std::string>, 2> names;
    for (const std::string& terms : sums) {
        const LinkItem sum = countedItem(0, terms, "🐠");
        // The player wants the pieces with even numbers in the first tank.
        const int side = sum.value == smaller ? 0 : 1;
        // The first tank's fish are a2, a4, a6 and so on, the second tank's a1, a3, a5 and so on.
        // The number comes from how many fish that tank has so far, so the name must be added
        // before the next fish is counted.
        names.at(side).push_back(numbered("a", 2 * static_cast<int>(names.at(side).size()) + 2 - side));
        fish.emplace_back(framed(sum.face, {.fill = colour::cream, .stroke = colour::orange}, 10)
                              .asClip()
                              .named(names.at(side).back()));
    }
    page.place(column({row({tank("b1", smaller), tank("b2", larger)}, 220), row(fish, 50)}, 40));

    Moves moves;
    for (const int side : {0, 1}) {
        // Four places side by side, measured from the centre of a tank and a little below it,
        // clear of the number at its top. A fifth fish for one tank would make at() throw.
        const auto places = cells({-390, 56, 780, 0}, 4, 1);
        for (std::size_t k = 0; k < names.at(side).size(); ++k) {
            moves.push_back(drag(names.at(side)[k], page.positionOf(numbered("b", side + 1)) + places.at(k)));
        }
    }
    page.cheers(moves);
    // The first move belongs to the first tank and the last to the second, so two fish change
    // tanks. This needs at least one fish for each.
    std::swap(moves.front().to, moves.back().to);
    page.fails(moves);
    return page;
}

Page whatComesNextPage(const std::string& sentence, const std::vector<std::string>& unit,
                       const std::vector<std::string>& choices) {
    constexpr std::size_t shown = 8;
    Page page{.sentence = sentence, .intro = Page::Intro::Cued};
    std::vector<Figure> pattern;
    for (std::size_t k = 0; k < shown; ++k) pattern.emplace_back(emoji(unit[k % unit.size()], 160));
    pattern.emplace_back(caption("?", 110));

    std::vector<Figure> offered;
    int wrong = 0;
    for (const std::string& glyph : choices) {
        // The star snaps onto the choice's position, which is its box.
        const Node choice =
            clip({box({260, 350}, {.fill = colour::mist, .stroke = colour::grey}).at({0, -90}),
                  emoji(glyph, 170).at({0, -160}), emptyBox().scaled(1.3)});
        // The glyph's box is drawn 90 above the clip's own position, and the clip is set 90 below
        // the centre of its space. The box thus fills the space, while the star snaps to a point
        // below the glyph and does not cover it.
        offered.push_back(
            space({260, 350})
                .add(choice.named(numbered("a", glyph == unit[shown % unit.size()] ? 3 : ++wrong))
                         .as(Node::Role::Touchable),
                     {0, 90}));
    }
    page.place(column({penned(row(pattern, 20)), row(offered, 180)}, 80));
    // A star, where a tick would look like the check button in the same strip.
    page.add(clip({emoji("⭐", 120)}).named("gou").at(layout::tray.centre()));
    page.cheers({drag("gou", "a3")});
    // A star that was first put on a wrong choice may still be moved to the right one.
    page.cheers({drag("gou", "a1"), drag("gou", "a3")});
    page.fails({drag("gou", "a2")});
    return page;
}

Page stampLargestPage(const std::string& sentence, const std::vector<int>& numbers) {
    Page page{.sentence = sentence, .intro = Page::Intro::Cued};
    const Node mark =
        clip({box({620, 270}, pen(colour::green, 10)), emoji("🏅", 80).at({262, -90})}).untouchable();
    std::vector<Figure> choices;
    int others = 1;
    for (const int number : numbers) {
        // The largest number is b1 and the others are b2 onwards in their given order. The largest
        // must occur once, or two clips would share the name b1.
        const std::string name = numbered("b", number == std::ranges::max(numbers) ? 1 : ++others);
        // The stars are padded to one width, so that the numeral stands in the same place however
        // many there are.
        const Figure face = row({padded(group({number, "⭐"}, {.size = 38, .perRow = 10}), {434, 0}),
                                 label(std::to_string(number), 100, colour::white)},
                                10);
        choices.push_back(Figure(box({620, 270}, {.fill = colour::ink}))
                              .add(face)
                              .add(mark.named(name).as(Node::Role::Touchable)));
    }
    page.place(grid(choices, 2, {200, 140}));
    page.add(tapTarget(picture("a1", "🏅")).at(layout::tray.centre()));
    page.cheers({drag("a1", "b1")});
    page.fails({drag("a1", "b2")});
    // Unlike the star of `whatComesNextPage`, a stamp on a wrong number is final: stamping the
    // largest afterwards does not mend it.
    page.fails({drag("a1", "b3"), drag("a1", "b1")});
    return page;
}

}  // namespace volume
