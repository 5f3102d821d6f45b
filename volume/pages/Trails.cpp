/*
 * Builds two pages where the child finds a way, and records with each the moves that should
 * succeed and those that should not. Node names carry the link between the two: a pad or station
 * is named by its place in the right order, and the recorded moves refer to those numbers. Both
 * move lists begin with what addGateCrayon returns, so it is called before the solutions are put
 * together.
 */
#include "pages/Trails.h"

#include <cmath>
#include <numbers>

#include "pages/Crayons.h"
#include "pages/Links.h"

namespace volume {
namespace {

constexpr Size padSize{290, 180};

/// A pad joined to the step before it on its left, and to the step after it on its right.
Node lilyPad(const Figure& face, Neighbours neighbours) {
    const Node pad =
        Figure(Svg(padSize)
                   .ellipse({}, {280, 170},
                            {.fill = lighter(colour::green, 0.5), .stroke = colour::green, .width = 8})
                   .picture())
            .add(face)
            .asClip();
    return anchored(pad, padSize, colour::green, neighbours, Direction::Across);
}

// Draws the rails flat about the origin, then turns them and moves them to the middle of the
// stretch. From {330, 290} to {620, 520} the length rounds to 370, which gives 15 sleepers 26
// apart, a turn of about 38 degrees and a centre at {475, 405}.
Node track(Point from, Point to) {
    const Point along = to - from;
    const double length = std::round(std::hypot(along.x, along.y));
    Svg rails({length, 48});
    for (int sleeper = 0; sleeper * 26 < length; ++sleeper)
        rails.rect({sleeper * 26 - length / 2, -22, 10, 44}, {.fill = colour::brown});
    for (const double y : {-12.0, 12.0})
        rails.polyline({{-length / 2, y}, {length / 2, y}}, pen(colour::ink, 5));
    return clip({rails.picture()})
        .turned(std::atan2(along.y, along.x) * 180 / std::numbers::pi)
        .at(from + Point{along.x / 2, along.y / 2});
}

}  // namespace

Page lilyPadsPage(const std::string& sentence, int total, const std::vector<std::string>& near,
                  const std::vector<std::string>& far) {
    Page page{.sentence = sentence};
    const auto middles = cells(layout::work, 4, 1);
    page.place(box({layout::work.width, layout::work.height}, {.fill = lighter(colour::blue, 0.7)}, 30));
    page.add(lilyPad(emoji("🐸", 150), {.after = true}).named("btn0").at(middles[0]));
    // Above the frog's dot, clear of the lines that run to the right.
    page.add(afterTheCrayon(pointingHand(middles[0] + Point{padSize.width / 2 + dotOverhang, 0}, {0, -105})));
    page.add(lilyPad(emoji("🪰", 120), {.before = true}).named("btn3").at(middles[3]));

    // Names 0 to 3 are the right way from frog to fly, so wrong pads count up from 4. With a total
    // of 5, near sums worth 4 and 5 and far sums worth 5 and 6 become btn4, btn1, btn2 and btn5.
    // Each column must hold exactly one sum worth the total: two would share a name, and none
    // would leave the moves below without their pad.
    int wrongPad = 4;
    for (const int step : {1, 2}) {
        const auto& sums = step == 1 ? near : far;
        std::vector<Figure> pads;
        for (const std::string& terms : sums) {
            const LinkItem sum = sumItem(0, terms);
            pads.emplace_back(lilyPad(sum.face, {.before = true, .after = true})
                                  .named(numbered("btn", sum.value == total ? step : wrongPad++)));
        }
        page.place(column(pads, sums.size() == 2 ? 150 : 50),
                   {middles[step].x - 200, layout::work.y, 400, layout::work.height});
    }

    const Moves opening = addGateCrayon(page);
    page.cheers(opening + joining(page, {{0, 1}, {1, 2}, {2, 3}}));
    // The last hop may also be joined backwards, from the fly's side to the second pad.
    page.cheers(opening + linking({{0, 1}, {1, 2}}) + Moves{tap("btn3/in"), tap("btn2/out")});
    // Tapped on the pads themselves.
    Moves onThePads = opening;
    // Pads 1 and 2 are tapped twice, since each ends one hop and starts the next.
    for (const int pad : {0, 1, 1, 2, 2, 3}) onThePads.push_back(tap(page.positionOf(numbered("btn", pad))));
    page.cheers(onThePads);
    // Pad 4 is the first wrong one, so at least one sum must miss the total.
    page.fails(opening + linking({{0, 1}, {1, 4}, {2, 3}}));
    // The frog never gets from the first pad to the second.
    page.fails(opening + linking({{0, 1}, {2, 3}}));
    // Each hop goes on to the right.
    page.fails(opening + linking({{0, 2}, {2, 1}, {1, 3}}));
    // The right links don't count without the opening moves.
    page.fails(linking({{0, 1}, {1, 2}, {2, 3}}));
    return page;
}

Page railwayPage(const std::string& sentence, const std::vector<std::string>& stations) {
    // Place k belongs to the station worth k + 1. There are ten, and at() throws for a station
    // beyond them.
    const std::vector<Point> places{{330, 290}, {620, 520},  {260, 770},  {740, 790},  {1020, 560},
                                    {860, 280}, {1300, 290}, {1680, 400}, {1380, 620}, {1620, 800}};
    Page page{.sentence = sentence};
    page.add(emoji("🚂", 150).mirrored().at({150, 270}));
    const int count = static_cast<int>(stations.size());
    // Tracks are added before the houses, so the houses cover their ends. Line k runs between
    // btn(k-1) and btn(k).
    for (int k = 1; k < count; ++k)
        page.add(track(places.at(k - 1), places.at(k)).named(numbered("line", k)));

    Moves moves = addGateCrayon(page);
    for (const std::string& terms : stations) {
        const LinkItem sum = sumItem(0, terms);
        // The value of the sum, not its position in the list, picks the name and the place: a sum
        // worth 3 becomes btn2 at {260, 770}. The taps do follow the list, so the stations must be
        // given in rising order for the solution to hold.
        const int index = sum.value - 1;
        const Node house =
            clip({polygon({{-104, 24}, {104, 24}, {0, -24}}, solid(colour::red)).at({0, -70}),
                  box({180, 96}, {.fill = colour::cream, .stroke = colour::brown}, 8), sum.face.asClip()});
        page.add(house.named(numbered("btn", index)).as(Node::Role::Touchable).at(places.at(index)));
        moves.push_back(tap(numbered("btn", index)));
    }
    // Below the first station, where no track runs.
    page.add(afterTheCrayon(pointingHand(places.front() + Point{0, 48}, {0, 100})));
    page.cheers(moves);
    page.fails(Moves(moves.begin() + 1, moves.end()));
    // Swaps two neighbouring moves to break the order. The index isn't checked, so the list needs
    // at least six moves, the opening ones included.
    std::swap(moves[4], moves[5]);
    page.fails(moves);
    return page;
}

}  // namespace volume
